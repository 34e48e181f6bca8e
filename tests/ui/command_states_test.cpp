// Commands in unusual states: a state, a command, and what must come of it. Each case starts
// from a fresh window; no case may open a box nobody expects.
#include <string>

#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/game_file.h"
#include "tests/ui/fixtures/game_window.h"
#include "ui/dialogs.h"

using namespace brisane;
using dialog_test::End;
using dialog_test::Finish;
using dialog_test::ItemText;
using game_window::Active;
using game_window::BoardLetters;
using game_window::MoveOf;
using game_window::Sq;

namespace {

// What the steps saw of the dialogs.
std::string seen;

// Declared early because StateCase takes StateTest& in its functions, while StateTest itself
// derives from a template over StateCase.
class StateTest;

// One row of the table, run as prepare, act, check. The three are plain function pointers, so
// their lambdas cannot capture: what one step leaves for the next goes through the fixture, such
// as board_before, or through seen.
struct StateCase {
    const char* name;
    void (*prepare)(StateTest&);
    void (*act)(StateTest&);
    void (*check)(StateTest&);
};

class StateTest : public GameWindowTest, public ::testing::WithParamInterface<StateCase> {
  public:
    Engine& E() { return *engine; }
    void FreezeClock(int32_t now) { display.frozen = now; }
    // The side whose piece made record entry i (its piece is still on the to-square right
    // after the move).
    Side LastMover() { return engine->side_on[engine->game_record[engine->game_count].move % 256]; }
    // The user's e2e4 and the computer's reply.
    void TwoMoves() {
        // A failed ASSERT leaves only this helper, not the test, so the case goes on and its own
        // checks still run.
        ClickMove("e2", "e4");
        ASSERT_EQ(engine->game_count, 2);
    }
    void SetupMove(const char* from, const char* to) {
        // The from-square goes into the high byte and the to-square into the low one, the same
        // layout that lets LastMover find the to-square with % 256.
        PostMessage(hwnd, MSG_SETUP_MOVE, static_cast<WPARAM>(Sq(from) * 256 + Sq(to)), 0);
        Pump();
    }
    // Saved by prepare and compared by check in the cases where the command must leave the board
    // alone.
    std::string board_before;
};

// The computer has two colours to play: one move each is enough to see who moved.
void BothForTwoMoves(StateTest& t) {
    // Counted from the moves already made: in the force mode case one move stands on the board, so
    // the wait ends at 1 + 2 = 3.
    const int start = t.E().game_count;
    // Posted, not given through Command, because the computer goes on playing both sides. The pump
    // needs a condition of its own to end on.
    PostMessage(t.hwnd, WM_COMMAND, CMD_BOTH, 0);
    t.Pump([&t, start] { return t.E().game_count >= start + 2; });
}

const StateCase CASES[] = {
    {"NewForgetsTheOldGamesThinking",
     [](StateTest& t) {
         t.TwoMoves();
         // Set by hand, so that the case does not depend on how far a real search got.
         t.E().search_depth = 4;  // as a search on the user's time leaves them
         t.E().ponder_time = 7;
     },
     [](StateTest& t) { t.Command(CMD_NEW); },
     [](StateTest& t) {
         EXPECT_EQ(t.E().search_depth, 0);
         EXPECT_EQ(t.E().ponder_time, 0);
         // New does not set the hint to 0, as Undo, Remove, Open and Done do: it leaves e2e3 as
         // the prediction.
         EXPECT_EQ(t.E().hint_move, MoveOf("e2e3"));
         EXPECT_EQ(t.E().game_count, 0);
         EXPECT_EQ(ui.awaiting_user_move, 1);
     }},
    {"BothTurnsForceModeOff",
     [](StateTest& t) {
         t.Command(CMD_FORCE);
         t.ClickMove("e2", "e4");  // by hand: Black is to move, played by the user
     },
     BothForTwoMoves,
     [](StateTest& t) {
         EXPECT_EQ(t.E().force_mode, 0);
         EXPECT_EQ(t.E().both_sides, 1);
         EXPECT_EQ(t.E().game_count, 3);
         // The record is read at index game_count, so this looks at entry 3: e2e4 by hand, Black's
         // move, then White's.
         EXPECT_EQ(t.LastMover(), WHITE) << "Black, then White";
     }},
    {"BlackWhenAlreadyBlackOnWhitesTurn", [](StateTest& t) { t.TwoMoves(); },
     [](StateTest& t) { t.Command(CMD_BLACK); },
     [](StateTest& t) {
         // The computer already has Black and White is to move, so the command has nothing to do:
         // the count stays at 2 and the user keeps the turn.
         EXPECT_EQ(t.E().game_count, 2) << "Black must not move twice in a row";
         EXPECT_EQ(t.E().side_to_move, WHITE);
         EXPECT_EQ(ui.awaiting_user_move, 1);
         EXPECT_EQ(uitest::WindowText(ui.turn_label), "It is White's turn");
     }},
    {"WhiteWhenAlreadyWhiteOnBlacksTurn",
     [](StateTest& t) {
         // Here the computer holds White and Black is to move, the mirror of the case before.
         t.Command(CMD_SWITCH);  // the computer takes White and opens the game
         ASSERT_EQ(t.E().game_count, 1);
     },
     [](StateTest& t) { t.Command(CMD_WHITE); },
     [](StateTest& t) {
         EXPECT_EQ(t.E().game_count, 1) << "White must not move twice in a row";
         EXPECT_EQ(t.E().side_to_move, BLACK);
         EXPECT_EQ(uitest::WindowText(ui.turn_label), "It is Black's turn");
     }},
    {"WhiteOnWhitesTurnMovesAtOnce", [](StateTest& t) { t.TwoMoves(); },
     [](StateTest& t) { t.Command(CMD_WHITE); },
     [](StateTest& t) {
         // The computer had Black until now. Taking White with White to move, it adds the third
         // move at once.
         EXPECT_EQ(t.E().game_count, 3);
         EXPECT_EQ(t.LastMover(), WHITE);
         EXPECT_EQ(t.E().computer_side, WHITE);
     }},
    {"BlackOnBlacksTurnMovesAtOnce", [](StateTest& t) { t.Command(CMD_SWITCH); },
     [](StateTest& t) { t.Command(CMD_BLACK); },
     [](StateTest& t) {
         // Switch in the preparation made White's first move, so Black's answer is the second.
         EXPECT_EQ(t.E().game_count, 2);
         EXPECT_EQ(t.LastMover(), BLACK);
         EXPECT_EQ(t.E().side_to_move, WHITE);
     }},
    {"SwitchInForceModeEndsItAndMoves", [](StateTest& t) { t.Command(CMD_FORCE); },
     [](StateTest& t) { t.Command(CMD_SWITCH); },
     [](StateTest& t) {
         // Force mode keeps the computer from moving. Switch has to clear it before White's
         // opening move can come.
         EXPECT_EQ(t.E().force_mode, 0);
         EXPECT_EQ(t.E().game_count, 1);
         EXPECT_EQ(t.LastMover(), WHITE);
     }},
    {"UndoDoesNothingInSetupMode",
     [](StateTest& t) {
         t.TwoMoves();
         t.Command(CMD_SETUP);
         t.SetupMove("a2", "a3");
         // Saved after the setup move, so the comparison catches an undo of that move as well as
         // one of the last game move.
         t.board_before = BoardLetters(t.E());
     },
     [](StateTest& t) {
         headless::Key(VK_BACK);
         t.Pump();
     },
     [](StateTest& t) {
         // The count is still 2 because a setup move does not enter the game record.
         EXPECT_EQ(t.E().game_count, 2);
         EXPECT_EQ(BoardLetters(t.E()), t.board_before);
         EXPECT_EQ(ui.setup_mode, 1);
     }},
    {"RemoveDoesNothingInSetupMode",
     [](StateTest& t) {
         t.TwoMoves();
         t.Command(CMD_SETUP);
         t.SetupMove("a2", "a3");
         t.board_before = BoardLetters(t.E());
     },
     [](StateTest& t) {
         // The last argument holds Alt down: Alt+Backspace is the key for Remove, plain Backspace
         // the one for Undo.
         headless::Key(VK_BACK, false, false, true);
         t.Pump();
     },
     [](StateTest& t) {
         EXPECT_EQ(t.E().game_count, 2);
         EXPECT_EQ(BoardLetters(t.E()), t.board_before);
         EXPECT_EQ(ui.setup_mode, 1);
     }},
    {"DoneAfterAFinishedGameStartsAFreshOne",
     [](StateTest& t) {
         t.TwoMoves();
         Engine& e = t.E();
         // The old game is over, its king has walked and come back, White has castled.
         e.game_over = 1;
         e.hint_move = MoveOf("g1f3");
         // Two moves, away and back. The king stands on e1 again, so Done must bring this count
         // back to 0.
         e.moved_count[Sq("e1")] = 2;
         e.castled[WHITE] = 1;
         t.Command(CMD_SETUP);
         t.SetupMove("h1", "h3");  // a rook off its home square
     },
     [](StateTest& t) { t.Command(CMD_DONE); },
     [](StateTest& t) {
         Engine& e = t.E();
         EXPECT_EQ(e.game_over, 0);
         EXPECT_EQ(e.hint_move, 0);
         EXPECT_EQ(e.game_count, 0);
         EXPECT_EQ(e.castled[WHITE], 0);
         EXPECT_EQ(e.castled[BLACK], 0);
         // Kings and rooks at home count as unmoved, every other square as moved.
         for (int q = 0; q < 64; ++q) {
             // Five squares, not six: the rook left h1 in setup, so h1 must count as moved like
             // any other square.
             const bool unmoved =
                 q == Sq("e1") || q == Sq("a1") || q == Sq("e8") || q == Sq("a8") || q == Sq("h8");
             EXPECT_EQ(e.moved_count[q], unmoved ? 0 : 1) << game_window::SquareName(q);
         }
         // And the game goes on.
         t.ClickMove("d2", "d4");
         // The user's move and the computer's reply. A game still marked as over would not get
         // this far.
         EXPECT_EQ(e.game_count, 2);
     }},
    {"UndoForgetsTheHint",
     [](StateTest& t) {
         t.TwoMoves();
         t.E().hint_move = MoveOf("g1f3");
     },
     [](StateTest& t) { t.Command(CMD_UNDO); },
     [](StateTest& t) {
         // Undo takes back one move, from 2 to 1, and the hint was meant for a position that no
         // longer stands.
         EXPECT_EQ(t.E().game_count, 1);
         EXPECT_EQ(t.E().hint_move, 0);
     }},
    {"RemoveForgetsTheHint",
     [](StateTest& t) {
         t.TwoMoves();
         t.E().hint_move = MoveOf("g1f3");
     },
     [](StateTest& t) { t.Command(CMD_REMOVE); },
     [](StateTest& t) {
         // Remove takes back a move of each side, from 2 to 0.
         EXPECT_EQ(t.E().game_count, 0);
         EXPECT_EQ(t.E().hint_move, 0);
     }},
    {"OpenForgetsTheHintAndAFinishedGame",
     [](StateTest& t) {
         t.TwoMoves();
         // Saved at two moves and then played on, so a count of 2 after loading can only come from
         // the file.
         ASSERT_TRUE(SaveGameFile(t.E(), "saved.chs"));
         t.ClickMove("d2", "d4");
         // Set after saving, so the hint and the finished state belong to the game being replaced.
         t.E().hint_move = MoveOf("g1f3");
         t.E().game_over = 1;
         headless::Then([] {
             // Typed without the extension; the dialog must still find saved.chs.
             headless::Type("saved");
             headless::ClickCenter(GetDlgItem(Active(), IDOK));
         });
     },
     [](StateTest& t) { t.Command(CMD_OPEN); },
     [](StateTest& t) {
         EXPECT_EQ(t.E().game_count, 2);
         EXPECT_EQ(t.E().hint_move, 0);
         EXPECT_EQ(t.E().game_over, 0);
         t.ClickMove("d2", "d4");
         EXPECT_EQ(t.E().game_count, 4) << "the loaded game goes on";
     }},
    {"HintTriedSilentlyOnTheUsersTime",
     [](StateTest& t) {
         // The bishop is pinned: the hint leaves White's king in check.
         Engine& e = t.E();
         ASSERT_TRUE(SetPositionFromFen(e, "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1").ok);
         FreeOpeningBook(e);
         e.easy_mode = 0;
         // Going to d3 takes the bishop off the e-file and opens it for the rook on e7. The move
         // must be dropped with no box, no board change and no record entry.
         e.hint_move = MoveOf("e2d3");
         t.board_before = BoardLetters(e);
     },
     [](StateTest& t) { t.Command(CMD_BLACK); },  // the user's turn again, with the hint
     [](StateTest& t) {
         EXPECT_EQ(BoardLetters(t.E()), t.board_before);
         EXPECT_EQ(t.E().game_count, 0);
         EXPECT_EQ(ui.awaiting_user_move, 1);
     }},
    {"LongPatternInTheOpenDialog",
     [](StateTest& t) {
         const std::string stem(70, 'p');
         game_window::WriteFile(t.work_dir / (stem + "-game.chs"), "");
         // This name does not fit the pattern, so a list of one item shows that the filter was
         // applied.
         game_window::WriteFile(t.work_dir / "short.chs", "");
         // The stem is captured by value, since the step runs after prepare has returned.
         headless::Then([stem] {
             SetFocus(GetDlgItem(Active(), 16));
             // A selection from 0 to -1 covers the whole text, so the typing replaces the pattern
             // the dialog offers.
             SendDlgItemMessage(Active(), 16, EM_SETSEL, 0, MAKELONG(0, -1));
             headless::Type(stem + "*.chs");  // 75 characters: more than 15
             headless::ClickCenter(GetDlgItem(Active(), IDOK));
         });
         // A second step, run after OK was pressed. A pattern only refills the list and leaves the
         // dialog open, so the result can be read here before Cancel.
         headless::Then([] {
             HWND list = GetDlgItem(Active(), 18);
             char item[256] = "";
             SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item));
             seen = ItemText(Active(), 16) + " lists " +
                    std::to_string(SendMessage(list, LB_GETCOUNT, 0, 0)) + ": " + item;
             Finish(End::Cancel);
         });
         t.board_before = BoardLetters(t.E());
     },
     [](StateTest& t) { t.Command(CMD_OPEN); },
     [](StateTest& t) {
         const std::string stem(70, 'p');
         EXPECT_EQ(seen, stem + "*.chs lists 1: " + stem + "-game.chs");
         EXPECT_EQ(BoardLetters(t.E()), t.board_before);
     }},
    {"SixHundredMinutesGiveThirtySixThousandSecondsASide",
     [](StateTest& t) {
         t.FreezeClock(t.E().move_start_time);  // no second passes while the clocks are read
         headless::Then([] {
             headless::ClickCenter(GetDlgItem(Active(), 900));
             headless::ClickCenter(GetDlgItem(Active(), IDOK));
         });
     },
     [](StateTest& t) { t.Command(CMD_TIME); },
     [](StateTest& t) {
         Engine& e = t.E();
         EXPECT_EQ(e.time_control_on, 1);
         // 600 minutes of 60 seconds, for each side.
         EXPECT_EQ(e.clock_left[WHITE], 36000);
         EXPECT_EQ(e.clock_left[BLACK], 36000);
         EXPECT_EQ(uitest::WindowText(ui.white_clock), "600:00");
         // Black's clock keeps its text until Black moves.
         EXPECT_EQ(uitest::WindowText(ui.black_clock), "5:00");
         t.ClickMove("e2", "e4");
         // Black's first budget: 36000 / (60 + 3) - 1 s overhead, plus 60 / 121 of that.
         EXPECT_EQ(e.time_budget, 852);
     }},
};

TEST_P(StateTest, CommandGivesTheSoundResult) {
    const StateCase& c = GetParam();
    // The string is global and would otherwise carry text over from an earlier case.
    seen.clear();
    c.prepare(*this);
    Pump();
    c.act(*this);
    c.check(*this);
    EXPECT_FALSE(headless::InputExhausted()) << "a box or dialog waited with nothing to answer it";
    // The opposite failure: steps left over mean that a dialog they were meant for did not come.
    EXPECT_EQ(headless::PendingSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(UnusualStates, StateTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<StateCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores and wants no duplicates.
                             return std::string(info.param.name);
                         });

}  // namespace
