// The turn cycle under re-entrancy: the user acts while the computer thinks (a command, a click,
// F2, Ctrl+C, closing the window), and the program must never run a move selection inside
// another, never keep two turns waiting, and never free the window or the engine under a search.
// Each case is a scripted queue: what the user does first, and what they do at chosen moments of
// each search; the computer thinks until the user acts.
#include <string>
#include <vector>

#include "mechanics/game_file.h"
#include "tests/ui/turn_script.h"
#include "ui/turn_cycle.h"

using namespace brisane;
using brisane::testing::BoardText;
using brisane::testing::Sq;
using turn_script::Cue;
using uitest::WindowText;

namespace {

// Cue conditions: the search has reached an iteration.
std::function<bool(const Engine&)> Depth(int n) {
    return [n](const Engine& e) { return e.search_depth >= n; };
}

struct ReentryCase {
    const char* name;
    // Scripts the cues, queues the user's first actions and runs the main loop.
    void (*play)(TurnTest&);
    // What must hold afterwards (the checks common to all cases come on top).
    void (*expect)(TurnTest&);
    const char* start_fen = START_FEN;
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.name;
}

void ExpectClosedAfterTheSearch(TurnTest& t) {
    EXPECT_TRUE(t.quit_seen);
    EXPECT_FALSE(IsWindow(t.hwnd));
    EXPECT_EQ(ui.main_window, nullptr);
    EXPECT_FALSE(t.BlocksHeld()) << "the engine's memory is freed with the window";
}

const ReentryCase kCases[] = {
    {"BothWhileTheComputerThinks",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { t.Command(CMD_BOTH); }},
                            {2, Depth(3), TurnTest::CtrlC},
                            {3, Depth(3), TurnTest::CtrlC}});
         t.ClickMove("e2", "e4");
         t.Run();
     },
     [](TurnTest& t) {
         // The computer's reply, one auto-played move for the user, the computer's answer.
         EXPECT_EQ(t.engine->game_count, 4);
         EXPECT_EQ(t.scripted.selections.size(), 3u);
         EXPECT_EQ(t.engine->both_sides, 0);
         EXPECT_EQ(ui.awaiting_user_move, 1);
     }},
    {"SwitchDuringAutoPlay",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { t.Command(CMD_SWITCH); }}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         // White's move stands; the computer now plays White and the user Black is to move.
         EXPECT_EQ(t.engine->game_count, 1);
         EXPECT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_EQ(t.engine->computer_side, WHITE);
         EXPECT_EQ(ui.awaiting_user_move, 1);
         EXPECT_EQ(WindowText(ui.turn_label), "It is Black's turn");
     }},
    {"BlackDuringAutoPlay",
     [](TurnTest& t) {
         t.scripted.Script(
             {{1, Depth(3), [&t] { t.Command(CMD_BLACK); }}, {2, Depth(3), TurnTest::CtrlC}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         // The computer keeps Black and answers once.
         EXPECT_EQ(t.engine->game_count, 2);
         EXPECT_EQ(t.scripted.selections.size(), 2u);
         EXPECT_EQ(t.engine->computer_side, BLACK);
         EXPECT_EQ(WindowText(ui.turn_label), "It is White's turn");
     }},
    {"WhiteDuringAutoPlay",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { t.Command(CMD_WHITE); }}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         EXPECT_EQ(t.engine->game_count, 1);
         EXPECT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_EQ(t.engine->computer_side, WHITE);
         EXPECT_EQ(WindowText(ui.turn_label), "It is Black's turn");
     }},
    {"ForceChosenRightAfterBoth",
     [](TurnTest& t) {
         // Both commands arrive together: auto-play is on when Force comes.
         t.Command(CMD_BOTH);
         t.Command(CMD_FORCE);
         t.Run();
     },
     [](TurnTest& t) {
         // In force mode the user enters every move: no auto-play, no move made.
         EXPECT_EQ(t.scripted.selections.size(), 0u);
         EXPECT_EQ(t.engine->game_count, 0);
         EXPECT_EQ(t.engine->force_mode, 1);
         EXPECT_EQ(t.engine->both_sides, 0);
         EXPECT_EQ(ui.awaiting_user_move, 1);
     }},
    {"ForceChosenWhenTheComputerIsToMove",
     [](TurnTest& t) {
         // The computer takes White and would move; Force comes before its turn.
         t.Command(CMD_WHITE);
         t.Command(CMD_FORCE);
         t.Run();
         t.ClickMove("e2", "e4");
         t.Run();
     },
     [](TurnTest& t) {
         // The user entered White's move, and now enters Black's.
         EXPECT_EQ(t.scripted.selections.size(), 0u);
         EXPECT_EQ(t.engine->game_count, 1);
         EXPECT_EQ(t.engine->opponent_side, BLACK);
         EXPECT_EQ(WindowText(ui.turn_label), "It is Black's turn");
     }},
    {"UndoDuringAutoPlay",
     [](TurnTest& t) {
         // Backspace while the computer plays the user's side: that move is played, then
         // taken back.
         t.scripted.Script({{1, Depth(3), [] { headless::Key(VK_BACK); }}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         // The move taken back was the user's side's: the user keeps White and is to move.
         EXPECT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_EQ(t.engine->game_count, 0);
         EXPECT_EQ(t.engine->opponent_side, WHITE);
         EXPECT_EQ(WindowText(ui.computer_side_label), "Computer is black");
         EXPECT_EQ(WindowText(ui.turn_label), "It is White's turn");
         EXPECT_EQ(ui.awaiting_user_move, 1);
     }},
    {"ExitDuringAutoPlay",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { t.Command(CMD_EXIT); }}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         // The move of the interrupted search is played; no other search starts.
         ASSERT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_TRUE(t.scripted.selections[0].move_shown);
         ExpectClosedAfterTheSearch(t);
     }},
    {"ExitWhileThinkingOnTheUsersTime",
     [](TurnTest& t) {
         t.engine->easy_mode = 0;
         t.scripted.Script(
             {{1, Depth(4), TurnTest::CtrlC}, {2, Depth(3), [&t] { t.Command(CMD_EXIT); }}});
         t.ClickMove("e2", "e4");
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.scripted.selections.size(), 2u);
         EXPECT_FALSE(t.scripted.selections[1].move_shown) << "the second is the thinking";
         ExpectClosedAfterTheSearch(t);
     }},
    {"CloseBoxWhileTheComputerThinks",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { headless::CloseWindow(t.hwnd); }}});
         t.ClickMove("e2", "e4");
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_TRUE(t.scripted.selections[0].move_shown);
         ExpectClosedAfterTheSearch(t);
     }},
    {"CloseMessageWhileTheComputerThinks",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { PostMessage(t.hwnd, WM_CLOSE, 0, 0); }}});
         t.ClickMove("e2", "e4");
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_TRUE(t.scripted.selections[0].move_shown);
         ExpectClosedAfterTheSearch(t);
     }},
    {"NewDuringAutoPlay",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { t.Command(CMD_NEW); }}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         // The old game's turn does not move in the new one.
         EXPECT_EQ(t.engine->game_count, 0);
         EXPECT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_EQ(ui.awaiting_user_move, 1);
         EXPECT_EQ(WindowText(ui.turn_label), "It is White's turn");
     }},
    {"OpenDuringAutoPlay",
     [](TurnTest& t) {
         // A saved game of two moves, then a new game played by the computer on both sides.
         t.scripted.Script({{1, Depth(3), TurnTest::CtrlC}});
         t.ClickMove("d2", "d4");
         t.Run();
         ASSERT_EQ(t.engine->game_count, 2);
         ASSERT_TRUE(SaveGameFile(*t.engine, "two.chs"));
         t.Command(CMD_NEW);
         t.Run();
         t.BookOff();  // the new game read the book again
         t.scripted.Script({{1, Depth(3), [&t] {
                                 t.Command(CMD_OPEN);
                                 headless::Then([] {
                                     HWND d = GetActiveWindow();
                                     SetFocus(GetDlgItem(d, 16));
                                     SendDlgItemMessage(d, 16, EM_SETSEL, 0, MAKELONG(0, -1));
                                     headless::Type("two.chs");
                                     headless::ClickCenter(GetDlgItem(d, IDOK));
                                 });
                             }}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         // The loaded game waits for the user; the auto-play turn of the old game is gone.
         EXPECT_EQ(t.engine->game_count, 2);
         EXPECT_EQ(t.engine->piece_on[Sq("d4")], PAWN) << BoardText(*t.engine);
         EXPECT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_EQ(ui.awaiting_user_move, 1);
         EXPECT_EQ(WindowText(ui.turn_label), "It is White's turn");
     }},
    {"BackspaceAsASearchEndsInMate",
     [](TurnTest& t) {
         // The search finds the mate and stops by itself: no pump follows the mate's score, so
         // the Backspace comes as the move is shown. Its command must wait while the
         // "Computer mates" box is open, until the move selection has finished.
         t.Position("6k1/8/8/8/8/1r6/r7/6K1 w - - 0 1");
         static std::vector<uitest::Box> boxes;
         static int count_in_box;
         boxes.clear();
         uitest::AnswerNextBox(&boxes, [&t] { count_in_box = t.engine->game_count; });
         t.scripted.on_move_shown = [&t] {
             // What the accelerator sends for Backspace.
             SendMessage(t.hwnd, WM_COMMAND, CMD_UNDO, MAKELONG(0, 1));
         };
         t.ClickMove("g1", "f1");
         t.Run();
         t.scripted.on_move_shown = nullptr;
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_EQ(boxes[0].text, "Computer mates");
         EXPECT_EQ(count_in_box, 2) << "Undo ran while the box was open";
     },
     [](TurnTest& t) {
         // The selection's last steps recorded the mate in its own entry; then Undo took it back
         // whole, and the user plays on with Black.
         EXPECT_EQ(t.engine->game_record[2].score, 9998);
         EXPECT_EQ(t.engine->game_record[1].score, 0) << "the user's move keeps its record";
         EXPECT_EQ(t.engine->game_count, 1);
         EXPECT_EQ(t.engine->game_over, 0);
         EXPECT_EQ(t.engine->piece_on[Sq("f1")], KING) << BoardText(*t.engine);
         EXPECT_EQ(t.engine->side_on[Sq("b1")], NEUTRAL) << BoardText(*t.engine);
         EXPECT_EQ(ui.awaiting_user_move, 1);
         EXPECT_EQ(WindowText(ui.turn_label), "It is Black's turn");
     },
     "6k1/8/8/8/8/1r6/r7/6K1 w - - 0 1"},
    {"ClickAfterAnF2MoveStopsTheSearchAndSelects",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] { t.ClickSquare("e7"); }}});
         TurnTest::TypeMove("e4");
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.scripted.selections.size(), 1u);
         const turn_script::Selection& s = t.scripted.selections[0];
         EXPECT_EQ(s.pumps, s.pumps_when_cued) << "the search stopped at the click";
         EXPECT_TRUE(s.move_shown);
         EXPECT_EQ(t.engine->game_count, 2);
         EXPECT_EQ(ui.square_selected, 1);
         EXPECT_EQ(ui.selected_square, Sq("e7"));
     }},
    {"MenuCommandRunsAfterTheSearchsMove",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), [&t] {
                                 headless::ClickMenuBar(t.hwnd, 1);
                                 headless::Then([&t] { headless::ClickPopupItem(t.hwnd, 1, 3); });
                             }}});
         t.ClickMove("e2", "e4");
         t.Run();
     },
     [](TurnTest& t) {
         // The computer's reply was played and shown, then Undo took it back.
         ASSERT_EQ(t.scripted.selections.size(), 1u);
         EXPECT_TRUE(t.scripted.selections[0].move_shown);
         EXPECT_EQ(WindowText(ui.move_label).rfind("My move is ", 0), 0u);
         EXPECT_EQ(t.engine->game_count, 1);
         EXPECT_EQ(t.engine->piece_on[Sq("e4")], PAWN);
         EXPECT_EQ(WindowText(ui.turn_label), "It is Black's turn");
     }},
    {"CtrlCStopsAutoPlayAndNothingElse",
     [](TurnTest& t) {
         t.scripted.Script({{1, Depth(3), TurnTest::CtrlC}, {2, Depth(3), TurnTest::CtrlC}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         EXPECT_EQ(t.engine->game_count, 2);
         EXPECT_EQ(t.engine->both_sides, 0);
         EXPECT_EQ(ui.awaiting_user_move, 1);
         EXPECT_EQ(ui.square_selected, 0);
         EXPECT_FALSE(IsIconic(t.hwnd));
         EXPECT_EQ(t.engine->computer_side, BLACK);
         EXPECT_EQ(t.engine->force_mode, 0);
         EXPECT_EQ(t.engine->reverse_board, 0);
         EXPECT_EQ(GetActiveWindow(), t.hwnd) << "no box or dialog came up";
     }},
    {"GameKeysWorkWhileTheStatisticsWindowHasTheFocus",
     [](TurnTest& t) {
         t.Command(CMD_SEARCH_STATS);
         t.Run();
         ASSERT_NE(ui.stats_window, nullptr);
         // F2 there opens "Enter Move"; Ctrl+C there stops the computer's search.
         SetActiveWindow(ui.stats_window);
         t.scripted.Script({{1, Depth(3), [] {
                                 SetActiveWindow(ui.stats_window);
                                 TurnTest::CtrlC();
                             }}});
         TurnTest::TypeMove("e4");
         t.Run();
         ASSERT_EQ(t.engine->game_count, 2);
         // Backspace there takes the computer's move back; Esc there puts the game away.
         SetActiveWindow(ui.stats_window);
         headless::Key(VK_BACK);
         t.Run();
         EXPECT_EQ(t.engine->game_count, 1);
         SetActiveWindow(ui.stats_window);
         headless::Key(VK_ESCAPE);
         t.Run();
         EXPECT_TRUE(IsIconic(t.hwnd));
     },
     [](TurnTest& t) {
         // Ctrl+C stopped the search: one pump takes the key, the next the character it types.
         ASSERT_EQ(t.scripted.selections.size(), 1u);
         const turn_script::Selection& s = t.scripted.selections[0];
         EXPECT_LE(s.pumps - s.pumps_when_cued, 1);
         EXPECT_NE(ui.stats_window, nullptr);
     }},
    {"KeysTypedAheadDoNotActBehindADialog",
     [](TurnTest& t) {
         // Two F2 presses waiting while Undo opens the user's turn: that look at the queue
         // takes both from the host for the game window. The first opens "Enter Move"; the
         // second arrives through that dialog's own loop and must not open another.
         t.scripted.Script({{1, nullptr, TurnTest::CtrlC}});
         t.ClickMove("e2", "e4");
         t.Run();
         ASSERT_EQ(t.engine->game_count, 2);
         static int dialogs;
         static bool window_enabled_under_dialog;
         dialogs = 0;
         window_enabled_under_dialog = false;
         for (int i = 0; i < 2; ++i)
             headless::Then([&t] {
                 if (IsWindowEnabled(t.hwnd)) window_enabled_under_dialog = true;
                 if (uitest::WindowText(GetActiveWindow()) != "Enter Move") return;
                 ++dialogs;
                 headless::Key(VK_ESCAPE);
             });
         t.Command(CMD_UNDO);
         headless::Key(VK_F2);
         headless::Key(VK_F2);
         t.Run();
         EXPECT_EQ(dialogs, 1);
         EXPECT_FALSE(window_enabled_under_dialog);
     },
     [](TurnTest& t) {
         EXPECT_EQ(t.engine->game_count, 1);
         EXPECT_TRUE(IsWindowEnabled(t.hwnd));
         EXPECT_EQ(GetActiveWindow(), t.hwnd);
         EXPECT_FALSE(IsIconic(t.hwnd));
     }},
    {"MoveTypedWhileTheComputerThinksIsKept",
     [](TurnTest& t) {
         // The statistics window writes move texts all through the search.
         t.Command(CMD_SEARCH_STATS);
         t.Run();
         t.scripted.Script(
             {{1, Depth(3), [] { TurnTest::TypeMove("h3"); }}, {2, Depth(3), TurnTest::CtrlC}});
         TurnTest::TypeMove("e4");
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.engine->game_count, 4);
         EXPECT_EQ(t.engine->game_record[3].move, Sq("h2") * 256 + Sq("h3"));
         EXPECT_EQ(ui.typed_moves_waiting, 0);
     }},
    {"MoveClickedDuringAutoPlayWaitsForTheUsersTurn",
     [](TurnTest& t) {
         // The first click came before auto-play began, the second while the computer plays
         // the user's side.
         t.ClickSquare("h2");
         t.Run();
         t.scripted.Script({{1, Depth(3), [&t] { t.ClickSquare("h3"); }},
                            {2, Depth(3), TurnTest::CtrlC},
                            {3, Depth(3), TurnTest::CtrlC}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.engine->game_count, 4);
         EXPECT_EQ(t.engine->game_record[3].move, Sq("h2") * 256 + Sq("h3"));
         EXPECT_EQ(t.scripted.selections.size(), 3u);
     }},
    {"MoveTypedDuringAutoPlayWaitsForTheUsersTurn",
     [](TurnTest& t) {
         // The user types while the computer plays the user's side: the computer still answers
         // that move first, and the typed move follows in the user's turn.
         t.scripted.Script({{1, Depth(3), [] { TurnTest::TypeMove("h3"); }},
                            {2, Depth(3), TurnTest::CtrlC},
                            {3, Depth(3), TurnTest::CtrlC}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.engine->game_count, 4);
         EXPECT_EQ(t.engine->game_record[3].move, Sq("h2") * 256 + Sq("h3"));
         EXPECT_EQ(t.scripted.selections.size(), 3u);
     }},
    {"TwoMovesTypedDuringAutoPlayArePlayedInOrder",
     [](TurnTest& t) {
         // One move typed while the computer plays the user's side, a second while it answers:
         // each is played in the order typed, each in a turn of the user's own.
         t.scripted.Script({{1, Depth(3), [] { TurnTest::TypeMove("h3"); }},
                            {2, Depth(3), [] { TurnTest::TypeMove("a3"); }},
                            {3, Depth(3), TurnTest::CtrlC},
                            {4, Depth(3), TurnTest::CtrlC}});
         t.Command(CMD_BOTH);
         t.Run();
     },
     [](TurnTest& t) {
         ASSERT_EQ(t.engine->game_count, 6);
         EXPECT_EQ(t.engine->game_record[3].move, Sq("h2") * 256 + Sq("h3"));
         EXPECT_EQ(t.engine->game_record[5].move, Sq("a2") * 256 + Sq("a3"));
         EXPECT_EQ(t.scripted.selections.size(), 4u);
     }},
};

class ReentryTest : public TurnTest, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(ReentryTest, NoSearchInsideAnotherOneTurnWaitingMemoryKept) {
    const ReentryCase& c = GetParam();
    c.play(*this);
    if (HasFatalFailure()) return;
    c.expect(*this);
    EXPECT_TRUE(scripted.AllCuesActed()) << "a search ended before its cue";
    EXPECT_LE(ui.most_selections_nested, 1);
    EXPECT_LE(ui.most_turns_waiting, 1);
    EXPECT_FALSE(headless::InputExhausted()) << "something waited for input that never came";
    if (!IsWindow(hwnd)) return;
    // Idle again: nothing waits, the record is a legal game and the board shown is the board.
    EXPECT_FALSE(turn_script::TurnWaiting(MSG_USER_TURN));
    EXPECT_FALSE(turn_script::TurnWaiting(MSG_COMPUTER_TURN));
    EXPECT_EQ(turn_script::ReplayFault(*engine, c.start_fen), "");
    brisane::testing::ExpectIncrementalStateExact(*engine, c.name);
    EXPECT_EQ(ui.shown_piece_on, engine->piece_on);
    EXPECT_EQ(ui.shown_side_on, engine->side_on);
}

INSTANTIATE_TEST_SUITE_P(ScriptedQueues, ReentryTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReentryCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
