// The program never hangs or crashes, whatever the user does and whenever: first a table of the
// known hard cases, then a few thousand random clicks, keys and commands (fixed seed) with the
// game's invariants checked after every message the main loop handles. Dialogs and boxes are
// answered by a closer that is always waiting for the next modal loop.
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/game_file.h"
#include "tests/ui/turn_script.h"
#include "ui/commands.h"
#include "ui/data_files.h"

using namespace brisane;
using brisane::testing::BoardText;
using brisane::testing::Sq;
using turn_script::CancelButton;
using turn_script::Closer;
using turn_script::LegalMoves;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class NeverHangsTest : public TurnTest {
  public:
    void SetUp() override {
        TurnTest::SetUp();
        engine->max_search_depth = QUICK_DEPTH;
        ASSERT_EQ(StartEngine(scratch), 0);
    }
    void TearDown() override {
        StopEngine(scratch);
        TurnTest::TearDown();
    }
    // A quick computer: a new game or a loaded one sets the depth back to the most there is.
    void CheckBetweenMessages() override {
        TurnTest::CheckBetweenMessages();
        if (quick && engine->max_search_depth > QUICK_DEPTH) engine->max_search_depth = QUICK_DEPTH;
    }
    void ClickLegal(::brisane::Move m) {
        const POINT a = turn_script::SquareCentre(engine->reverse_board ? 63 - m / 256 : m / 256);
        const POINT b = turn_script::SquareCentre(engine->reverse_board ? 63 - m % 256 : m % 256);
        headless::Click(hwnd, a.x, a.y);
        headless::Click(hwnd, b.x, b.y);
    }
    // The game still plays: back to a playable position if need be, then a legal move of the
    // user is accepted and answered.
    void ExpectStillPlays() {
        Run();
        ASSERT_FALSE(headless::InputExhausted()) << "something waited for input that never came";
        if (!IsWindow(hwnd)) return;
        if (ui.setup_mode || engine->game_over) {
            Command(CMD_NEW);
            Run();
        }
        if (IsIconic(hwnd)) headless::RestoreFromHost(hwnd);
        SetActiveWindow(hwnd);
        if (ui.square_selected) {
            headless::Click(hwnd, 5, 5);  // outside the board: the first click is cancelled
            Run();
        }
        ASSERT_EQ(ui.awaiting_user_move, 1);
        const int count = engine->game_count;
        const std::vector<::brisane::Move> moves =
            LegalMoves(scratch, *engine, engine->opponent_side);
        ASSERT_FALSE(moves.empty()) << BoardText(*engine);
        ClickLegal(moves.front());
        Run();
        EXPECT_GT(engine->game_count, count) << BoardText(*engine);
        EXPECT_EQ(ui.shown_piece_on, engine->piece_on);
        brisane::testing::ExpectIncrementalStateExact(*engine, "still plays");
    }

    static constexpr int16_t QUICK_DEPTH = 2;
    bool quick = true;
    Engine scratch;
    Closer closer{7};
};

// The client area on a grid, status lines and the right-hand column included.
void ClickEverywhere(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    for (int y = 2; y < r.bottom; y += 23)
        for (int x = 2; x < r.right; x += 29) headless::Click(hwnd, x, y);
}

constexpr int KEYS[][4] = {
    // vk, shift, ctrl, alt
    {VK_F2, 0, 0, 0}, {VK_ESCAPE, 0, 0, 0}, {'C', 0, 1, 0}, {VK_BACK, 0, 0, 0}, {VK_BACK, 0, 0, 1},
    {VK_F1, 0, 0, 0}, {VK_RETURN, 0, 0, 0}, {'A', 0, 0, 0}, {VK_TAB, 0, 0, 0},  {VK_F2, 0, 0, 0},
};

void PressEveryKey() {
    for (const auto& k : KEYS) headless::Key(k[0], k[1], k[2], k[3]);
}

struct HangCase {
    const char* name;
    void (*act)(NeverHangsTest&);
};

void PrintTo(const HangCase& c, std::ostream* os) {
    *os << c.name;
}

const HangCase kHangCases[] = {
    {"ClicksAnywhereAtAnyTime",
     [](NeverHangsTest& t) {
         TurnTest::TypeMove("e4");  // the clicks arrive while the computer thinks
         t.closer.cancel_only = true;
         t.closer.Arm();
         ClickEverywhere(t.hwnd);
         t.Run();
         ClickEverywhere(t.hwnd);  // at rest
         t.Run();
         t.Command(CMD_SETUP);  // in setup mode they move pieces about
         t.Run();
         ClickEverywhere(t.hwnd);
         t.Run();
     }},
    {"KeysInAnyState",
     [](NeverHangsTest& t) {
         t.closer.cancel_only = true;
         t.closer.Arm();
         PressEveryKey();  // at rest
         t.Run();
         t.ClickMove("e2", "e4");  // during the computer's search
         PressEveryKey();
         t.Run();
         t.Command(CMD_SETUP);
         t.Run();
         PressEveryKey();
         t.Run();
         t.Command(CMD_NEW);
         t.Position("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");  // a finished game
         t.engine->game_over = 1;
         PressEveryKey();
         t.Run();
     }},
    {"DialogsCancelledAtEveryStep",
     [](NeverHangsTest& t) {
         // Every command that opens something, each way out in turn.
         const UINT commands[] = {CMD_OPEN,
                                  CMD_SAVE,
                                  CMD_LIST,
                                  CMD_REVIEW,
                                  CMD_TEST_SPEED,
                                  CMD_A_WINDOW,
                                  CMD_B_WINDOW,
                                  CMD_CONTEMPT,
                                  CMD_DEPTH,
                                  CMD_TIME,
                                  CMD_WINDOW_BACKGROUND,
                                  CMD_TEXT_COLOR,
                                  CMD_HINT,
                                  CMD_USING_HELP,
                                  CMD_ABOUT};
         t.ClickMove("e2", "e4");  // Save, List and Review need a move
         t.Run();
         for (int way = 0; way < 3; ++way) {
             for (UINT id : commands) {
                 headless::Then([way] {
                     HWND d = GetActiveWindow();
                     if (way == 0) headless::Key(VK_ESCAPE);
                     if (way == 1) headless::CloseWindow(d);
                     if (way == 2) {
                         // Cancel; OK where it is the only button; Esc ends the speed test.
                         if (HWND cancel = CancelButton(d))
                             headless::ClickCenter(cancel);
                         else if (GetDlgItem(d, IDOK))
                             headless::Key(VK_RETURN);
                         else
                             headless::Key(VK_ESCAPE);
                     }
                 });
                 t.Command(id);
                 t.Run();
             }
         }
         // The second step of Save: a file that exists is kept when the user says No.
         WriteFile("kept.chs", "not a game");
         headless::Then([] {
             HWND d = GetActiveWindow();
             SendDlgItemMessage(d, 16, EM_SETSEL, 0, MAKELONG(0, -1));
             headless::Type("kept.chs");
             headless::ClickCenter(GetDlgItem(d, IDOK));
         });
         headless::Then([] { headless::ClickCenter(GetDlgItem(GetActiveWindow(), IDNO)); });
         t.Command(CMD_SAVE);
         t.Run();
         EXPECT_EQ(ReadFile("kept.chs"), "not a game");
         // The promotion prompt closed by its close box, and "Enter Move" cancelled.
         t.Position("7k/P7/8/8/8/8/8/K7 w - - 0 1");
         headless::Then([] { headless::CloseWindow(GetActiveWindow()); });
         t.ClickMove("a7", "a8");
         t.Run();
         headless::Then([] { headless::ClickCenter(GetDlgItem(GetActiveWindow(), IDCANCEL)); });
         headless::Key(VK_F2);
         t.Run();
         t.closer.cancel_only = true;
         t.closer.Arm();
     }},
    {"CommandChosenWhileAnotherDialogIsOpen",
     [](NeverHangsTest& t) {
         t.ClickMove("e2", "e4");
         t.Run();
         t.closer.cancel_only = true;
         t.closer.while_open = [&t] {
             // As a key or a stray message would bring them: they wait for the dialog.
             PostMessage(t.hwnd, WM_COMMAND, CMD_OPEN, 0);
             PostMessage(t.hwnd, WM_COMMAND, CMD_NEW, 0);
         };
         t.closer.Arm();
         t.Command(CMD_ABOUT);
         t.Run();
         EXPECT_EQ(t.closer.answered, 2) << "About, then the Open dialog";
         EXPECT_EQ(t.engine->game_count, 0) << "New ran after them";
     }},
    {"NewDuringSetupMode",
     [](NeverHangsTest& t) {
         t.Command(CMD_SETUP);
         t.Run();
         t.ClickMove("d1", "d5");
         t.ClickSquare("e2");  // a first click waits
         t.Run();
         t.Command(CMD_NEW);
         t.Run();
         EXPECT_EQ(ui.setup_mode, 0);
         EXPECT_EQ(ui.square_selected, 0);
         EXPECT_EQ(t.engine->piece_on[Sq("d1")], QUEEN);
         EXPECT_NE(GetMenu(t.hwnd), nullptr);
     }},
    {"UndoAtTheStart",
     [](NeverHangsTest& t) {
         headless::Key(VK_BACK);
         headless::Key(VK_BACK, false, false, true);
         t.Run();
         EXPECT_EQ(t.engine->game_count, 0);
     }},
    {"RemoveWithOneMove",
     [](NeverHangsTest& t) {
         t.Command(CMD_SWITCH);  // the computer opens with White
         t.Run();
         ASSERT_EQ(t.engine->game_count, 1);
         headless::Key(VK_BACK, false, false, true);
         t.Run();
         EXPECT_EQ(t.engine->game_count, 1);
     }},
    {"UserMatedInAPositionSetUp",
     [](NeverHangsTest& t) {
         // Done accepts it (the side not to move is not in check); the user has no move.
         t.Position("k7/8/8/8/8/8/5PPP/r5K1 w - - 0 1");
         static std::vector<uitest::Box> boxes;
         boxes.clear();
         uitest::AnswerNextBox(&boxes);
         uitest::AnswerNextBox(&boxes);
         t.Command(CMD_SETUP);
         t.Command(CMD_DONE);
         t.Run();
         t.ClickMove("g1", "f1");  // answered with the result again
         t.Run();
         ASSERT_EQ(boxes.size(), 2u);
         EXPECT_EQ(boxes[0].text, "Computer mates");
         EXPECT_EQ(boxes[1].text, "Computer mates");
         EXPECT_EQ(t.engine->game_over, 1);
     }},
    {"UserStalematedInAPositionSetUp",
     [](NeverHangsTest& t) {
         t.Position("7k/8/8/8/8/8/5q2/7K w - - 0 1");
         static std::vector<uitest::Box> boxes;
         boxes.clear();
         uitest::AnswerNextBox(&boxes);
         t.Command(CMD_SETUP);
         t.Command(CMD_DONE);
         t.Run();
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_EQ(boxes[0].text, "Draw Game");
         EXPECT_EQ(t.engine->game_over, 1);
     }},
    {"StatisticsWindowOpenedAndClosedDuringASearch",
     [](NeverHangsTest& t) {
         t.quick = false;
         t.engine->max_search_depth = MAX_SEARCH_DEPTH;
         auto depth = [](int n) { return [n](const Engine& e) { return e.search_depth >= n; }; };
         // Opened during the first search (it comes with the move), closed by its close box
         // during the second (the search goes on), opened again before its end.
         t.scripted.Script({{1, depth(3), [&t] { t.Command(CMD_SEARCH_STATS); }},
                            {2, depth(2), [] { headless::CloseWindow(ui.stats_window); }},
                            {2, depth(4), [&t] { t.Command(CMD_SEARCH_STATS); }}});
         TurnTest::TypeMove("e4");
         t.Run();
         EXPECT_NE(ui.stats_window, nullptr);
         TurnTest::TypeMove("d4");
         t.Run();
         EXPECT_NE(ui.stats_window, nullptr);
         EXPECT_EQ(t.engine->stats_window_open, 1);
         EXPECT_TRUE(t.scripted.AllCuesActed());
         t.quick = true;
     }},
};

class HangTable : public NeverHangsTest, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HangTable, TheGameStillPlaysAfterwards) {
    GetParam().act(*this);
    if (HasFatalFailure()) return;
    ExpectStillPlays();
}

INSTANTIATE_TEST_SUITE_P(NeverHangs, HangTable, ::testing::ValuesIn(kHangCases),
                         [](const ::testing::TestParamInfo<HangCase>& info) {
                             return std::string(info.param.name);
                         });

// The random user ------------------------------------------------------------------------------

constexpr UINT COMMANDS[] = {CMD_NEW,
                             CMD_OPEN,
                             CMD_SAVE,
                             CMD_LIST,
                             CMD_SETUP,
                             CMD_DONE,
                             CMD_REVIEW,
                             CMD_UNDO,
                             CMD_REMOVE,
                             CMD_FORCE,
                             CMD_TONE,
                             CMD_COORDINATES,
                             CMD_SEARCH_STATS,
                             CMD_TEST_SPEED,
                             CMD_HASH,
                             CMD_BOTH,
                             CMD_BOOK,
                             CMD_A_WINDOW,
                             CMD_B_WINDOW,
                             CMD_CONTEMPT,
                             CMD_TIME,
                             CMD_RANDOM,
                             CMD_EASY,
                             CMD_DEPTH,
                             CMD_REVERSE,
                             CMD_SWITCH,
                             CMD_BLACK,
                             CMD_WHITE,
                             CMD_WINDOW_BACKGROUND,
                             CMD_BLACK_SQUARES,
                             CMD_WHITE_SQUARES,
                             CMD_BLACK_PIECES,
                             CMD_WHITE_PIECES,
                             CMD_TEXT_COLOR,
                             CMD_DEFAULT_COLORS,
                             CMD_HINT,
                             CMD_HELP_INDEX,
                             CMD_USING_HELP,
                             CMD_ABOUT};

constexpr int RANDOM_ACTIONS = 3000;
constexpr uint32_t SEED = 20240611;
// Other seeds, for a longer hunt: BRISANE_RANDOM_SEED=n (the test's own runs keep SEED).
uint32_t Seed() {
    const char* s = std::getenv("BRISANE_RANDOM_SEED");
    return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : SEED;
}

class RandomTest : public NeverHangsTest {
  public:
    // F1 shows the help file where the game finds it: it is put there, so that every run takes
    // the same way whatever other tests left beside the program.
    void SetUp() override {
        NeverHangsTest::SetUp();
        char path[128];
        GetHelpFilePath(path);
        std::error_code error;
        std::filesystem::copy_file(std::string(BRISANE_TEST_DATA) + "/../../data/chess.hlp", path,
                                   std::filesystem::copy_options::skip_existing, error);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
    }
    // After every message: the engine's incremental state is what the board gives, and the
    // board shown is the board played (both only while a game is on the board and no search
    // runs; in setup mode the lists are rebuilt at Done).
    void CheckBetweenMessages() override {
        NeverHangsTest::CheckBetweenMessages();
        ++messages;
        if (!ui.main_window || !BlocksHeld()) return;
        if (ui.shown_piece_on != engine->piece_on || ui.shown_side_on != engine->side_on)
            scripted.Fault("the board shown is not the board played" + BoardText(*engine));
        if (!ui.setup_mode)
            brisane::testing::ExpectIncrementalStateExact(
                *engine, "after message " + std::to_string(messages));
    }

    // At rest with the user's turn open, the user's side is the one to play.
    void ExpectTheUsersTurnIsTheSideToPlay() {
        MSG m;
        if (PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE) || !IsWindow(hwnd)) return;
        if (!ui.awaiting_user_move || engine->game_over || ui.setup_mode) return;
        EXPECT_EQ(SideToPlay(*engine), engine->opponent_side)
            << "the user's turn is open for the side not to play" << BoardText(*engine) << Log();
    }

    // One thing the user does, at random; `log` says what. A command comes as the menu sends
    // it, and a second one only after the first was taken from the queue (no user can choose
    // two before the program looks at the queue again).
    void Act(bool command_allowed) {
        int r = static_cast<int>(rng() % 100);
        if (!command_allowed && r >= 77 && r < 96) r = 0;
        if (r < 30) {
            ClickUserMove();
        } else if (r < 45) {
            ClickBoard(static_cast<int>(rng() % 64));
            Note("click square");
        } else if (r < 53) {
            RECT c;
            GetClientRect(hwnd, &c);
            const int x = static_cast<int>(rng() % c.right), y = static_cast<int>(rng() % c.bottom);
            headless::Click(hwnd, x, y);
            Note("click " + std::to_string(x) + "," + std::to_string(y));
        } else if (r < 57) {
            const int item = static_cast<int>(rng() % 8);
            headless::ClickMenuBar(hwnd, item);
            Note("menu bar " + std::to_string(item));
        } else if (r < 77) {
            const auto& k = KEYS[rng() % (sizeof KEYS / sizeof *KEYS)];
            headless::Key(k[0], k[1], k[2], k[3]);
            Note("key " + std::to_string(k[0]) + (k[2] ? " ctrl" : "") + (k[3] ? " alt" : ""));
        } else if (r < 96) {
            const UINT id = COMMANDS[rng() % (sizeof COMMANDS / sizeof *COMMANDS)];
            Command(id);
            Note("command " + std::to_string(id));
        } else if (r < 97) {
            // Now and then the window goes: Exit or the close box.
            if (rng() % 4 == 0) {
                if (rng() % 2)
                    Command(CMD_EXIT);
                else
                    headless::CloseWindow(hwnd);
                Note("close");
            }
        } else if (r < 98) {
            if (IsIconic(hwnd)) headless::RestoreFromHost(hwnd);
            SetActiveWindow(hwnd);
            Note("main window to the front");
        } else if (ui.stats_window) {
            SetActiveWindow(ui.stats_window);
            Note("statistics window to the front");
        }
    }
    void ClickBoard(int display_square) {
        const POINT p = turn_script::SquareCentre(display_square);
        headless::Click(hwnd, p.x, p.y);
    }
    // A legal move of the user's side when there is one, else two squares.
    void ClickUserMove() {
        const std::vector<::brisane::Move> moves =
            LegalMoves(scratch, *engine, engine->opponent_side);
        if (moves.empty()) {
            ClickBoard(static_cast<int>(rng() % 64));
            ClickBoard(static_cast<int>(rng() % 64));
            Note("two squares");
            return;
        }
        const ::brisane::Move m = moves[rng() % moves.size()];
        ClickLegal(m);
        Note("move " + turn_script::MoveText(m));
    }
    void Note(const std::string& what) {
        log.push_back(what);
        if (log.size() > 25) log.pop_front();
    }
    std::string Log() const {
        std::string s = "\nlast actions:";
        for (const std::string& a : log) s += "\n  " + a;
        return s;
    }
    // After Exit or the close box: everything the dead window left is handled, then the game
    // starts again in a new window, as a new run of the program would.
    void Reopen() {
        Run();
        EXPECT_FALSE(BlocksHeld()) << "the window went, its engine memory with it";
        quit_seen = false;
        ++reopened;
        // As when the program starts again: a fresh engine and user interface.
        brisane::ResetUiState();
        ui.app_instance = headless::Instance();
        engine = std::make_unique<Engine>();
        OpenGameWindow();
        engine->max_search_depth = QUICK_DEPTH;
        engine->random_range = 0;
    }

    std::mt19937 rng{Seed()};
    std::deque<std::string> log;
    int messages = 0, reopened = 0;
};

TEST_F(RandomTest, ThousandsOfRandomActionsKeepTheGameWhole) {
    closer.move_text = [this] {
        const std::vector<::brisane::Move> moves =
            LegalMoves(scratch, *engine, engine->opponent_side);
        return moves.empty() ? std::string("e4")
                             : turn_script::MoveText(moves[rng() % moves.size()]);
    };
    closer.Arm();
    for (int i = 0; i < RANDOM_ACTIONS && !HasFailure(); ++i) {
        scripted.clock += 1;
        // The file dialogs move about; each action starts in the test's directory.
        std::filesystem::current_path(work_dir);
        // Mostly one action at a time, sometimes a few at once (typed ahead).
        for (int burst = 0, bursts = rng() % 4 == 0 ? 3 : 1; burst < bursts; ++burst)
            Act(burst == 0);
        Run(1 + static_cast<int>(rng() % 30));
        if (quit_seen || !IsWindow(hwnd)) Reopen();
        ExpectTheUsersTurnIsTheSideToPlay();
    }
    Run();
    ASSERT_FALSE(HasFailure()) << Log();
    EXPECT_FALSE(headless::InputExhausted()) << Log();
    EXPECT_LE(ui.most_selections_nested, 1);
    // The walk went through the game: moves, searches, dialogs, new windows.
    std::printf(
        "[ figures  ] %d actions, %d messages, %zu move selections, %d answers to dialogs and "
        "boxes, "
        "%d windows closed\n",
        RANDOM_ACTIONS, messages, scripted.selections.size(), closer.answered, reopened);
    EXPECT_GT(scripted.selections.size(), 200u);
    EXPECT_GT(closer.answered, 100);
    if (IsWindow(hwnd)) ExpectStillPlays();
}

}  // namespace
