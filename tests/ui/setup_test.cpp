// Setup mode: the one-item "Done" bar, pieces moved by clicks, positions the engine cannot play
// from refused at Done, and an edited position played, saved, opened and taken back.
#include <string>
#include <vector>

#include "tests/support/board_text.h"
#include "tests/ui/fixtures/game_window.h"

using namespace brisane;
using brisane::testing::ExpectIncrementalStateExact;
using game_window::Active;
using game_window::BoardLetters;
using game_window::Sq;
using uitest::AnswerNextBox;
using uitest::Box;

namespace {

// One letter per square, a1 first and h8 last, rank by rank from White's side: capitals are White,
// small letters Black, dots empty. The index is file + 8 * rank, so e2 is 4 + 8 * 1 = 12, a 'P'.
constexpr const char* START_BOARD =
    "RNBQKBNRPPPPPPPP................................pppppppprnbqkbnr";

// The board letters with some squares set ("e4P": a White pawn on e4, "a7.": empty).
std::string Edited(std::string board, std::initializer_list<const char*> squares) {
    // The first two characters name the square and the third is its new letter, so "e4P" writes
    // 'P' at index 28. The board is taken by value, so START_BOARD is never changed.
    for (const char* s : squares) board[Sq(s)] = s[2];
    return board;
}

class SetupTest : public GameWindowTest {
  public:
    void SetupMove(const char* from, const char* to) {
        // Both squares travel in one number, from * 256 + to: a2 to b1 is 8 * 256 + 1 = 2049. The
        // message is only posted, so nothing has moved until Pump has delivered it.
        PostMessage(hwnd, MSG_SETUP_MOVE, static_cast<WPARAM>(Sq(from) * 256 + Sq(to)), 0);
        Pump();
    }
    // Done, the one item of the bar in setup mode.
    void ClickDone() {
        // Position 0 is Done only while setup mode has its own bar; outside it the same click
        // lands on another menu.
        headless::ClickMenuBar(hwnd, 0);
        Pump();
    }
    bool DoneBarShown() {
        HMENU bar = GetMenu(hwnd);
        // GetMenuState returns -1 for a missing item and sets bits for a greyed or checked one, so
        // 0 means that Done is there and can be chosen.
        return GetMenuItemCount(bar) == 1 && GetMenuState(bar, CMD_DONE, MF_BYCOMMAND) == 0;
    }
    // The newest record is at index game_count, and the low byte of its move is the target square.
    // The piece standing there after the move belongs to the side that moved. At least one move
    // must have been played.
    Side LastMover() { return engine->side_on[engine->game_record[engine->game_count].move % 256]; }
    std::vector<Box> boxes;
};

TEST_F(SetupTest, PiecesMovedByClicksBecomeTheNewGame) {
    // Edit > Setup Board.
    headless::ClickMenuBar(hwnd, 1);
    headless::ClickPopupItem(hwnd, 1, 0);
    Pump();
    ASSERT_EQ(ui.setup_mode, 1);
    EXPECT_TRUE(DoneBarShown());
    if (const char* out = std::getenv("BRISANE_SHOT")) headless::WritePng(hwnd, out);

    // Clicks work in pairs: the first picks the source, the second the target. No rule of chess is
    // applied, so the black knight can go from b8 to d2.
    ClickSquare(Sq("e2"));  // onto an empty square
    ClickSquare(Sq("e4"));
    ClickSquare(Sq("b8"));  // onto a piece, which goes
    ClickSquare(Sq("d2"));
    ClickSquare(Sq("e5"));  // from an empty square: the target is emptied
    ClickSquare(Sq("a7"));
    Pump();
    // Five squares differ after three pairs of clicks: e2 and b8 were left, e4 and d2 were filled,
    // and a7 was overwritten with the emptiness of e5.
    const std::string edited = Edited(START_BOARD, {"e2.", "e4P", "b8.", "d2n", "a7."});
    EXPECT_EQ(BoardLetters(*engine), edited);
    EXPECT_EQ(engine->game_count, 0) << "nothing is recorded while editing";

    ClickDone();
    EXPECT_EQ(ui.setup_mode, 0);
    EXPECT_EQ(GetMenuItemCount(GetMenu(hwnd)), 8);
    EXPECT_EQ(engine->game_count, 0);
    EXPECT_EQ(BoardLetters(*engine), edited);
    ExpectIncrementalStateExact(*engine, "after Done");
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(engine->side_to_move, WHITE);

    // White takes the knight; the computer answers for Black from the edited position.
    ClickMove("c1", "d2");
    // This must hold before the record is read: entry 1 is the user's move and entry 2 the
    // computer's answer.
    ASSERT_EQ(engine->game_count, 2);
    EXPECT_EQ(RecordMove(1), "c1d2");
    EXPECT_EQ(LastMover(), BLACK);
    ExpectIncrementalStateExact(*engine, "after a move each");
    EXPECT_FALSE(headless::InputExhausted());
}

struct RefusedCase {
    // Used as the test's name by the generator at the end of the suite, so it may hold only
    // letters and digits, and must be unique.
    const char* what;
    bool user_black;  // the user plays Black, who is then to move
    std::vector<std::pair<const char*, const char*>> edits;
    const char* message;
};

class RefusedSetup : public SetupTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSetup, DoneNamesTheFaultAndSetupStaysOpen) {
    const RefusedCase& c = GetParam();
    // The computer's opening move is on record before setup starts, so this case also shows that a
    // refusal keeps a record that isn't empty.
    if (c.user_black) Command(CMD_SWITCH);  // the computer opens the game as White
    const int moves = engine->game_count;
    Command(CMD_SETUP);
    for (const auto& [from, to] : c.edits) SetupMove(from, to);
    // Taken after the edits and before Done, so the later comparison proves that a refusal leaves
    // the edited pieces where they are.
    const std::string board = BoardLetters(*engine);
    // The answer has to be arranged before Done is clicked, because the message box holds up the
    // click until somebody closes it.
    AnswerNextBox(&boxes);
    ClickDone();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "Chess");
    EXPECT_EQ(boxes[0].icon, uitest::EXCLAMATION_ICON);
    EXPECT_EQ(ui.setup_mode, 1);
    EXPECT_TRUE(DoneBarShown());
    EXPECT_EQ(BoardLetters(*engine), board);
    EXPECT_EQ(engine->game_count, moves) << "the old record stays until Done is accepted";
    EXPECT_FALSE(headless::InputExhausted());
}

// Each case needs a single edit of the board. A queen dropped on e1 or e8 replaces the king there,
// which leaves 0 kings. A queen on e7 or d2 stands next to the enemy king and checks it while the
// other side is to move. The pawn cases put a white pawn on b1 and a black one on h8.
INSTANTIATE_TEST_SUITE_P(
    PositionsTheEngineCannotPlay, RefusedSetup,
    ::testing::Values(
        RefusedCase{"WhiteWithoutKing",
                    false,
                    {{"d8", "e1"}},
                    "White has 0 kings: each side needs exactly one"},
        RefusedCase{"BlackWithoutKing",
                    false,
                    {{"d1", "e8"}},
                    "Black has 0 kings: each side needs exactly one"},
        RefusedCase{"BlackInCheckWithWhiteToMove",
                    false,
                    {{"d1", "e7"}},
                    "Black's king is in check, but White is to move"},
        RefusedCase{"WhiteInCheckWithBlackToMove",
                    true,
                    {{"d8", "d2"}},
                    "White's king is in check, but Black is to move"},
        RefusedCase{"PawnOnTheFirstRow",
                    false,
                    {{"a2", "b1"}},
                    "A pawn stands on b1: pawns cannot stand on the first or last row"},
        RefusedCase{"PawnOnTheLastRow",
                    false,
                    {{"h7", "h8"}},
                    "A pawn stands on h8: pawns cannot stand on the first or last row"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

TEST_F(SetupTest, MendedPositionIsAccepted) {
    Command(CMD_SETUP);
    SetupMove("a2", "b1");
    // Only the first Done is given an answer; the count of one box at the end shows that the
    // second Done raised none.
    AnswerNextBox(&boxes);
    ClickDone();
    ASSERT_EQ(ui.setup_mode, 1);
    SetupMove("b1", "b3");  // the pawn leaves the first row
    ClickDone();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ui.setup_mode, 0);
    // b1 ends up empty, not with its knight back: the pawn replaced the knight when it landed
    // there and then moved on to b3.
    EXPECT_EQ(BoardLetters(*engine), Edited(START_BOARD, {"a2.", "b1.", "b3P"}));
}

TEST_F(SetupTest, EditedGameIsPlayedSavedOpenedAndTakenBackMoveByMove) {
    Command(CMD_SETUP);
    SetupMove("b1", "b3");
    SetupMove("g8", "g6");
    SetupMove("a2", "a4");
    ClickDone();
    ASSERT_EQ(ui.setup_mode, 0);
    // boards[n] is the position after n recorded moves, with the edited position at index 0. The
    // checks after opening and after each take-back rely on this numbering.
    std::vector<std::string> boards{BoardLetters(*engine)};
    // Each position on the way: the user's move, then the computer's.
    for (const auto& [from, to] : {std::pair{"e2", "e4"}, std::pair{"b3", "d4"}}) {
        const int count = engine->game_count;
        // The condition ends the wait once the user's move is recorded, so the board can be copied
        // before the Pump below lets the computer reply.
        ClickMove(from, to, [&] { return engine->game_count == count + 1; });
        boards.push_back(BoardLetters(*engine));
        Pump();
        ASSERT_EQ(engine->game_count, count + 2) << from << to;
        boards.push_back(BoardLetters(*engine));
        ExpectIncrementalStateExact(*engine, std::string("after ") + from + to);
    }

    // The typing is set up before the command because the dialog it fills in does not exist until
    // the command runs.
    headless::Then([] {
        headless::Type("edited");
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
    Command(CMD_SAVE);
    Command(CMD_NEW);
    // With the starting position back on the board, the edited game found after opening can only
    // have come from the file.
    ASSERT_EQ(BoardLetters(*engine), START_BOARD);
    headless::Then([] {
        headless::Type("edited");
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
    Command(CMD_OPEN);
    ASSERT_EQ(engine->game_count, 4);
    EXPECT_EQ(BoardLetters(*engine), boards[4]);

    // Each Backspace takes back one move of one side, so the four moves need four presses.
    for (int count = 3; count >= 0; --count) {
        headless::Key(VK_BACK);
        Pump();
        ASSERT_EQ(engine->game_count, count);
        EXPECT_EQ(BoardLetters(*engine), boards[count]) << "after taking back to " << count;
        ExpectIncrementalStateExact(*engine, "taken back to " + std::to_string(count));
    }
    // One press more, with no move left: the board must stay at the edited position and not fall
    // back to the usual start.
    headless::Key(VK_BACK);
    Pump();
    EXPECT_EQ(BoardLetters(*engine), boards[0]) << "the edited position is where the game began";
    EXPECT_FALSE(headless::InputExhausted());
}

// Castling needs king and rook unmoved: after setup, a rook that comes to an empty home square
// has moved.
TEST_F(SetupTest, RookThatReachesAnEmptyHomeSquareCannotCastle) {
    Command(CMD_SETUP);
    // These edits clear every square between the king and both corners. The a1 rook also leaves
    // its corner, while the king and the h1 rook stay put.
    for (const auto& [from, to] :
         {std::pair{"b1", "a3"}, std::pair{"c1", "e3"}, std::pair{"d1", "d3"},
          std::pair{"f1", "c4"}, std::pair{"g1", "h3"}, std::pair{"a1", "b1"}})
        SetupMove(from, to);
    ClickDone();
    // The rook now stands on a1 beside an unmoved king, so the board alone looks ready for
    // castling; only the rook's move speaks against it.
    ClickMove("b1", "a1");
    ASSERT_EQ(engine->game_count, 2);
    ClickMove("e1", "c1");
    EXPECT_EQ(engine->game_count, 2) << "O-O-O refused";
    EXPECT_EQ(engine->piece_on[Sq("e1")], KING);
    ClickMove("e1", "g1");
    EXPECT_EQ(engine->game_count, 4) << "O-O with the unmoved rook";
    EXPECT_EQ(engine->piece_on[Sq("g1")], KING);
    EXPECT_EQ(engine->piece_on[Sq("f1")], ROOK);
    EXPECT_FALSE(headless::InputExhausted());
}

}  // namespace
