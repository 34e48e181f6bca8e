// The clocks and the turn line as the user sees them: a box the program shows on its own is
// nobody's thinking time, the clocks right after Skill > Time... > OK, and the turn line once a
// game has ended (by a mate or a stalemate on the board, or in a finished game opened).
#include <functional>
#include <string>
#include <vector>

#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/legal.h"
#include "state/time_control.h"
#include "tests/ui/fixtures/game_window.h"
#include "ui/turn_cycle.h"

using namespace brisane;
using game_window::Active;
using game_window::WriteFile;
using uitest::AnswerNextBox;
using uitest::Box;
using uitest::WindowText;

namespace {

constexpr int32_t START = 1000000;  // the frozen calendar clock, in seconds

class ClockAndTurnTest : public GameWindowTest {
  public:
    void SetUp() override {
        GameWindowTest::SetUp();
        // The clock moves only when the test moves it; the game starts afresh on it.
        display.frozen = START;
        NewGame();
    }
    // A new game with a quick opponent: a search the frozen clock never stops ends at its depth.
    void NewGame() {
        Command(CMD_NEW);
        engine->max_search_depth = 2;
    }
    // The position as if set up, `to_move` to play; the computer plays Black.
    void Position(const char* fen) {
        const FenResult r = SetPositionFromFen(*engine, fen);
        ASSERT_TRUE(r.ok) << r.error;
        engine->game_count = 0;
        engine->side_to_move = r.side_to_move;
        if (engine->book_block) FreeOpeningBook(*engine);
        engine->book = 0;
        UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
        StartMoveClock(*engine);
        Pump();
    }
    // Answers the next box after the user has looked at it for `seconds`.
    void AnswerBoxAfter(int32_t seconds) {
        AnswerNextBox(&boxes, [this, seconds] { display.frozen += seconds; });
    }
    void OpenGameFile(const std::string& name, const std::string& text) {
        WriteFile(work_dir / name, text);
        headless::Then([name] {
            SetFocus(GetDlgItem(Active(), 16));
            SendDlgItemMessage(Active(), 16, EM_SETSEL, 0, MAKELONG(0, -1));
            headless::Type(name);
            headless::ClickCenter(GetDlgItem(Active(), IDOK));
        });
        AnswerNextBox(&boxes);
        Command(CMD_OPEN);
    }
    std::vector<Box> boxes;
};

// Black mates in two with its rooks (Rg2, then Rh1 or Ra1 wherever the king went).
constexpr const char* BLACK_MATES_IN_TWO = "4k3/8/8/7r/6r1/8/8/K7 b - - 0 1";

// The computer announces a mate to come and the box waits 170 s for OK: the user's move that
// follows is charged only the seconds the user took after OK.
TEST_F(ClockAndTurnTest, TheComputersResultBoxIsChargedToNobodyAgainstTheUser) {
    engine->max_search_depth = 4;
    Position(BLACK_MATES_IN_TWO);
    AnswerBoxAfter(170);
    PostTurn(hwnd, MSG_COMPUTER_TURN);
    Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Computer will soon mate");
    ASSERT_EQ(engine->game_count, 1);
    EXPECT_EQ(engine->game_record[1].time, 0);      // the search took no time on the frozen clock
    EXPECT_EQ(engine->clock_left[BLACK], 300 - 1);  // the overhead of a move, nothing more
    // The user answers 5 s after OK, with the king's one move.
    display.frozen += 5;
    const std::vector<TreeEntry> replies = LegalMoves(*engine, WHITE);
    ASSERT_EQ(replies.size(), 1u);
    ClickSquare(replies[0].from);
    ClickSquare(replies[0].to);
    Pump([this] { return engine->game_count >= 2; });
    ASSERT_EQ(engine->game_count, 2);
    EXPECT_EQ(engine->game_record[2].time, 5);
    EXPECT_EQ(engine->clock_left[WHITE], 300 - 5);
}

// With Both on the computer plays both colours; each box it shows waits 170 s, and no move is
// charged for them: every move of the record took no time on the frozen clock.
TEST_F(ClockAndTurnTest, ResultBoxesAreChargedToNobodyInBoth) {
    engine->max_search_depth = 4;
    Position(BLACK_MATES_IN_TWO);
    for (int i = 0; i < 2; ++i) AnswerBoxAfter(170);
    SetComputerSide(*engine, WHITE);  // Both plays Black as the user's side
    PostMessage(hwnd, WM_COMMAND, CMD_BOTH, 0);
    // Three moves mate; a game that goes on (a mate thrown away) is stopped there.
    Pump([this] { return engine->game_count >= 3; });
    ASSERT_EQ(engine->game_count, 3);
    EXPECT_EQ(engine->game_over, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Computer will soon mate");
    EXPECT_EQ(boxes[1].text, "Computer mates");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(engine->game_record[i].time, 0) << "move " << i;
    // Each move cost its side the overhead of a move, nothing more.
    EXPECT_EQ(engine->clock_left[WHITE], 300 - 1);
    EXPECT_EQ(engine->clock_left[BLACK], 300 - 2);
}

// Skill > Time... > OK: the new period starts now for both sides. The side to move's clock
// counts down from the full time; the other clock keeps its text until its side moves.
TEST_F(ClockAndTurnTest, TheClocksAfterTimeOk) {
    auto ok_unchanged = [] {
        headless::Then([] { headless::ClickCenter(GetDlgItem(Active(), IDOK)); });
    };
    struct Step {
        const char* what;
        int32_t seconds_before;  // on the frozen clock
        std::function<void()> act;
        const char *white, *black;
    };
    const std::vector<Step> steps = {
        {"e2e4 after 2 s, answered from the book at once", 2, [this] { ClickMove("e2", "e4"); },
         "4:58", "5:00"},
        {"OK after 11 s more", 11,
         [&] {
             ok_unchanged();
             Command(CMD_TIME);
         },
         "5:00", "5:00"},
        {"d2d4 after 7 s", 7, [this] { ClickMove("d2", "d4"); }, "4:53", "5:00"},
        {"OK again after 4 s, Black's clock showing what it showed last", 4,
         [&] {
             SetWindowText(ui.black_clock, "4:33");
             ok_unchanged();
             Command(CMD_TIME);
         },
         "5:00", "4:33"},
        {"g1f3 after 20 s: Black's clock shown as Black moves", 20,
         [this] { ClickMove("g1", "f3"); }, "4:40", "5:00"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        display.frozen += s.seconds_before;
        s.act();
        EXPECT_EQ(WindowText(ui.white_clock), s.white);
        EXPECT_EQ(WindowText(ui.black_clock), s.black);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

// After a game has ended the turn line names the side to move: the side mated or stalemated.
TEST_F(ClockAndTurnTest, TheTurnLineAfterTheEndNamesTheSideToMove) {
    struct Case {
        const char* what;
        const char* fen;
        const char *from, *to;
        const char *result, *turn;
    };
    const Case cases[] = {
        // Kg1 is forced, and Ra1 mates the user.
        {"the computer mates", "8/8/8/8/8/6k1/r7/7K w - - 0 1", "h1", "g1", "Computer mates",
         "It is White's turn, check"},
        {"the user mates", "7k/8/6K1/8/8/8/8/R7 w - - 0 1", "a1", "a8", "Opponent mates",
         "It is Black's turn, check"},
        {"the user stalemates", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1", "f7", "Draw Game",
         "It is Black's turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        NewGame();
        Position(c.fen);
        AnswerNextBox(&boxes);
        ClickMove(c.from, c.to);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.result);
        EXPECT_EQ(engine->game_over, 1);
        EXPECT_EQ(WindowText(ui.turn_label), c.turn);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(ClockAndTurnTest, TheTurnLineAfterOpeningAFinishedGame) {
    struct Case {
        const char *name, *text, *result, *turn;
    };
    const Case cases[] = {
        {"white_mates.pgn", "[Event \"x\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n",
         "Computer mates", "It is Black's turn, check"},
        {"black_mates.pgn", "[Event \"x\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n", "Computer mates",
         "It is White's turn, check"},
        {"stalemate.pgn",
         "[FEN \"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1\"]\n[SetUp \"1\"]\n\n1. Qf7 1/2-1/2\n", "Draw Game",
         "It is Black's turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // The line showed the other side before the game was opened.
        SetWindowText(ui.turn_label, "");
        OpenGameFile(c.name, c.text);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.result);
        EXPECT_EQ(WindowText(ui.turn_label), c.turn);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

}  // namespace
