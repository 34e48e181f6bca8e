// Whole games in the window, driven only by clicks and keys: the positions are set up, every
// move is clicked or typed, and the board, record, status lines and message boxes are checked
// along the way.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "state/controls.h"
#include "tests/support/board_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/board.h"
#include "ui/resources.h"
#include "ui/turn_cycle.h"

using namespace brisane;
using brisane::testing::BoardText;
using brisane::testing::Sq;
using uitest::AnswerNextBox;
using uitest::Box;
using uitest::Centre;
using uitest::WindowText;

namespace {}  // namespace

class PlayTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        hwnd = OpenWindow();
        ASSERT_NE(hwnd, nullptr);
        // A quick, repeatable opponent.
        engine->max_search_depth = 3;
        engine->easy_mode = 1;
        engine->random_range = 0;
        if (engine->book_block) FreeOpeningBook(*engine);
        engine->book = 0;
    }
    // The position as if set up, with the user (White unless said) to move.
    void Position(const char* fen) {
        const FenResult r = SetPositionFromFen(*engine, fen);
        ASSERT_TRUE(r.ok) << r.error;
        engine->game_count = 0;
        engine->side_to_move = engine->opponent_side;
        UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
        Drain();
    }
    void ClickSquare(const char* name) {
        const int s = Sq(name);
        const POINT p = Centre(engine->reverse_board ? 63 - s : s);
        headless::Click(hwnd, p.x, p.y);
    }
    void ClickMove(const char* from, const char* to) {
        ClickSquare(from);
        ClickSquare(to);
    }
    void Command(UINT id) { PostMessage(hwnd, WM_COMMAND, id, 0); }
    std::string Status(HWND label) { return WindowText(label); }
    HWND hwnd = nullptr;
};

TEST_F(PlayTest, TwoClicksMoveAndTheComputerAnswers) {
    ClickMove("e2", "e4");
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("e4")], PAWN);
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(ui.most_selections_nested, 1);
    EXPECT_EQ(Status(ui.turn_label), "It is White's turn");
    EXPECT_EQ(Status(ui.move_label).rfind("My move is ", 0), 0u) << Status(ui.move_label);
    // The board shown is the board played.
    EXPECT_EQ(ui.shown_piece_on, engine->piece_on);
    EXPECT_EQ(ui.shown_side_on, engine->side_on);
}

TEST_F(PlayTest, PromotionToAQueenMatesAndTheComputerSaysSo) {
    Position("7k/P7/6K1/8/8/8/8/8 w - - 0 1");
    std::vector<Box> boxes;
    // The promotion dialog opens with Queen checked: OK takes it.
    headless::Then([] {
        HWND d = GetActiveWindow();
        EXPECT_EQ(WindowText(d), "Promote Pawn");
        EXPECT_TRUE(IsDlgButtonChecked(d, 103));
        headless::ClickCenter(GetDlgItem(d, IDOK));
    });
    AnswerNextBox(&boxes);
    ClickMove("a7", "a8");
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("a8")], QUEEN) << BoardText(*engine);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Opponent mates");
    EXPECT_EQ(engine->game_over, 1);
    // A move after the end is refused with the result again.
    AnswerNextBox(&boxes);
    ClickMove("g6", "f6");
    Drain();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Opponent mates");
    EXPECT_EQ(engine->piece_on[Sq("g6")], KING);
}

TEST_F(PlayTest, UnderpromotionToAKnightThroughTheDialog) {
    Position("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    headless::Then([] {
        HWND d = GetActiveWindow();
        headless::ClickCenter(GetDlgItem(d, 100));  // Knight
        headless::ClickCenter(GetDlgItem(d, IDOK));
    });
    ClickMove("b7", "b8");
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("b8")], KNIGHT) << BoardText(*engine);
    EXPECT_EQ(engine->side_on[Sq("b8")], WHITE);
    EXPECT_EQ(engine->game_count, 2);
}

TEST_F(PlayTest, CastlingOnBothWingsMovesTheRook) {
    struct Case {
        const char* to;
        const char* rook_from;
        const char* rook_to;
    } cases[] = {{"g1", "h1", "f1"}, {"c1", "a1", "d1"}};
    for (const Case& c : cases) {
        Position("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1");
        ClickMove("e1", c.to);
        Drain();
        EXPECT_EQ(engine->piece_on[Sq(c.to)], KING) << c.to << BoardText(*engine);
        EXPECT_EQ(engine->piece_on[Sq(c.rook_to)], ROOK) << c.to << BoardText(*engine);
        EXPECT_EQ(engine->side_on[Sq(c.rook_from)], NEUTRAL) << c.to << BoardText(*engine);
    }
}

TEST_F(PlayTest, EnPassantCaptureTakesThePawnBehind) {
    Position("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    ClickMove("e5", "d6");
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("d6")], PAWN) << BoardText(*engine);
    EXPECT_EQ(engine->side_on[Sq("d5")], NEUTRAL) << BoardText(*engine);
    EXPECT_EQ(ui.shown_side_on[Sq("d5")], NEUTRAL);
}

TEST_F(PlayTest, TypedMoveWithF2) {
    headless::Then([] {
        headless::Type("Nf3");
        headless::Key(VK_RETURN);
    });
    headless::Key(VK_F2);
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("f3")], KNIGHT);
    EXPECT_EQ(engine->game_count, 2);
}

TEST_F(PlayTest, IllegalAndSameSquareClicksChangeNothing) {
    std::vector<Box> boxes;
    AnswerNextBox(&boxes);
    ClickMove("e2", "e5");  // "Illegal move"? a pawn cannot go there: no such move at all
    ClickMove("g1", "g1");  // the same square twice: no move, no message
    Drain();
    EXPECT_EQ(engine->game_count, 0);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_TRUE(boxes.empty()) << "a box said: " << (boxes.empty() ? "" : boxes[0].text);
    EXPECT_EQ(headless::PendingSteps(), 1) << "the answer for a box stays unused";
}

TEST_F(PlayTest, BackspaceTakesBackAndAltBackspaceRemovesTwo) {
    ClickMove("e2", "e4");
    Drain();
    ClickMove("d2", "d4");
    Drain();
    ASSERT_EQ(engine->game_count, 4);
    headless::Key(VK_BACK, false, false, true);  // Remove: back to the user's second move
    Drain();
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_EQ(engine->side_on[Sq("d2")], WHITE);
    headless::Key(VK_BACK);  // Undo: the computer's reply goes, the user plays Black
    Drain();
    EXPECT_EQ(engine->game_count, 1);
    EXPECT_EQ(engine->opponent_side, BLACK);
    EXPECT_EQ(Status(ui.turn_label), "It is Black's turn");
    EXPECT_EQ(ui.awaiting_user_move, 1);
}

TEST_F(PlayTest, TheComputerMatesAndSaysSo) {
    Position("6k1/8/8/8/8/1r6/r7/6K1 w - - 0 1");
    std::vector<Box> boxes;
    AnswerNextBox(&boxes);
    ClickMove("g1", "f1");
    Drain();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Computer mates");
    EXPECT_EQ(engine->game_over, 1);
    EXPECT_EQ(engine->root_best().score, 9998);
}

TEST_F(PlayTest, ForceModeTheUserEntersBothColours) {
    Command(CMD_FORCE);
    Drain();
    ClickMove("e2", "e4");
    Drain();
    ClickMove("e7", "e5");
    Drain();
    ClickMove("g1", "f3");
    Drain();
    EXPECT_EQ(engine->game_count, 3);
    EXPECT_EQ(ui.most_selections_nested, 0);  // the computer never searched
    EXPECT_EQ(engine->piece_on[Sq("e5")], PAWN);
    EXPECT_EQ(engine->side_on[Sq("e5")], BLACK);
}

// Moves typed ahead, before any of them is handled, are entered one by one in the order typed;
// F2 with as many moves waiting as can wait beeps and opens no box.
TEST_F(PlayTest, MovesTypedAheadAreEnteredInOrder) {
    Command(CMD_FORCE);  // the user enters both colours: every typed move is the next one
    Drain();
    const std::vector<std::string> typed = {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "O-O", "Nf6"};
    for (const std::string& text : typed) {
        headless::Then([text] {
            headless::Type(text);
            headless::Key(VK_RETURN);
        });
        OnEnterMoveKey(hwnd);
    }
    const int beeps = headless::Beeps();
    OnEnterMoveKey(hwnd);  // one more: nothing opens, so nothing needs an answer
    EXPECT_EQ(headless::Beeps() - beeps, 1);
    EXPECT_FALSE(headless::InputExhausted()) << "F2 opened a box with no room left";
    Drain();
    const std::vector<std::string> want = {"e2e4", "e7e5", "g1f3", "b8c6",
                                           "f1c4", "f8c5", "e1g1", "g8f6"};
    std::vector<std::string> played;
    for (int i = 1; i <= engine->game_count; ++i) {
        const Move m = engine->game_record[i].move;
        played.push_back(
            {static_cast<char>('a' + m / 256 % 8), static_cast<char>('1' + m / 256 / 8),
             static_cast<char>('a' + m % 256 % 8), static_cast<char>('1' + m % 256 / 8)});
    }
    EXPECT_EQ(played, want) << BoardText(*engine);
    // There is room again: the next F2 opens "Enter Move".
    headless::Then([] {
        headless::Type("d3");
        headless::Key(VK_RETURN);
    });
    OnEnterMoveKey(hwnd);
    Drain();
    EXPECT_EQ(engine->game_count, 9);
    EXPECT_EQ(engine->piece_on[Sq("d3")], PAWN);
}

TEST_F(PlayTest, AutoPlayIsStoppedByAClick) {
    engine->max_search_depth = 29;  // a long think: only the click ends it
    engine->time_control_on = 0;
    engine->fixed_move_time = 3600;
    Command(CMD_BOTH);
    // The first click arrives during the search for the user's side and ends auto-play; that
    // move is played, and the second click ends the computer's own answer.
    headless::Click(hwnd, 5, 5);
    headless::Click(hwnd, 5, 5);
    Drain();
    EXPECT_EQ(engine->both_sides, 0);
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(ui.most_selections_nested, 1);
}

// In force mode nobody but the user moves: the period ends when the mover's moves are used up,
// and leaving force mode starts a new one when a side's moves are used up.
TEST_F(PlayTest, ForceModeStartsTheNextPeriodWhenItsMovesAreUsed) {
    engine->time_control_on = 1;
    engine->period_moves = 2;
    engine->period_minutes = 5;
    ResetTimeControl(*engine);
    Command(CMD_FORCE);
    Drain();
    const char* moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}};
    for (auto& m : moves) {
        ClickMove(m[0], m[1]);
        Drain();
    }
    // White made its second move of the period: a new period for both.
    EXPECT_EQ(engine->game_count, 3);
    EXPECT_EQ(engine->moves_left[WHITE], 2);
    EXPECT_EQ(engine->moves_left[BLACK], 2);
    ClickMove("b8", "c6");
    Drain();
    EXPECT_EQ(engine->moves_left[BLACK], 1);
    engine->moves_left[BLACK] = 0;
    Command(CMD_FORCE);  // force mode ends with Black's moves used up
    Drain();
    EXPECT_EQ(engine->force_mode, 0);
    EXPECT_EQ(engine->moves_left[WHITE], 2);
    EXPECT_EQ(engine->moves_left[BLACK], 2);
}

// Typed with F2 as the program writes moves: "exf5" after 1. e4 f5 is played; a text that names
// two moves says "Ambiguous move" and changes nothing.
TEST_F(PlayTest, MovesTypedInAlgebraicNotation) {
    Position("rnbqkbnr/ppppp1pp/8/5p2/4P3/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 2");
    std::vector<Box> boxes;
    auto type = [&boxes](const char* text, bool box = false) {
        headless::Then([text] {
            headless::Type(text);
            headless::Key(VK_RETURN);
        });
        if (box) AnswerNextBox(&boxes);
        headless::Key(VK_F2);
        Drain();
    };
    type("exf5");
    EXPECT_EQ(engine->piece_on[Sq("f5")], PAWN) << BoardText(*engine);
    EXPECT_EQ(engine->side_on[Sq("f5")], WHITE);
    EXPECT_EQ(engine->game_count, 2);

    Position("4k3/8/8/8/3p4/1N3N2/8/4K3 w - - 0 1");
    type("Nxd4", true);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Ambiguous move");
    EXPECT_EQ(engine->game_count, 0);
    type("Nbxd4");
    EXPECT_EQ(engine->piece_on[Sq("d4")], KNIGHT) << BoardText(*engine);
    EXPECT_EQ(engine->side_on[Sq("b3")], NEUTRAL);
    uitest::ExpectNoStepLeft();
}

// The user plays Black: a pawn reaching the first row asks for its piece, and the piece chosen
// stands there in Black's colour.
TEST_F(PlayTest, BlackPromotesByClicksToThePieceChosen) {
    SetComputerSide(*engine, WHITE);
    Position("4k3/8/8/8/8/8/1p6/4K3 b - - 0 1");
    std::string asked;
    headless::Then([&asked] {
        HWND d = GetActiveWindow();
        asked = WindowText(d);
        headless::ClickCenter(GetDlgItem(d, 102));  // Rook
        headless::ClickCenter(GetDlgItem(d, IDOK));
    });
    ClickMove("b2", "b1");
    Drain();
    EXPECT_EQ(asked, "Promote Pawn");
    EXPECT_EQ(engine->piece_on[Sq("b1")], ROOK) << BoardText(*engine);
    EXPECT_EQ(engine->side_on[Sq("b1")], BLACK);
    EXPECT_EQ(engine->game_record[1].move, MakeMove(Sq("b2"), Sq("b1")));
    uitest::ExpectNoStepLeft();
}
