// The desk beside the board: the Moves window's text after a table of games, stepping through a
// game without touching it, the marks on the board (reference images; with Mark Moves off the
// board as before), the ticking clock, moves by dragging against the clicks' table, Resign and
// Offer Draw in each state, and the settings in chess.ini.
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "state/controls.h"
#include "tests/support/board_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/board.h"
#include "ui/clock_tick.h"
#include "ui/commands.h"
#include "ui/game_end.h"
#include "ui/move_list.h"
#include "ui/pgn_files.h"
#include "ui/resources.h"
#include "ui/status.h"
#include "ui/turn_cycle.h"

using namespace brisane;
using brisane::testing::BoardText;
using brisane::testing::Sq;
using uitest::AnswerNextBox;
using uitest::Box;
using uitest::Centre;
using uitest::WindowText;

namespace {

std::string MoveName(Move m) {
    const int f = MoveFrom(m), t = MoveTo(m);
    return {static_cast<char>('a' + f % 8), static_cast<char>('1' + f / 8),
            static_cast<char>('a' + t % 8), static_cast<char>('1' + t / 8)};
}

std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

// A display that lets a test act inside a search, at its first pump.
class PumpHookDisplay : public TestWindowDisplay {
  public:
    std::function<void(Engine&)> on_first_pump;
    int pumps = 0;
    void PumpOneMessage(Engine& e) override {
        if (++pumps == 1 && on_first_pump) on_first_pump(e);
        TestWindowDisplay::PumpOneMessage(e);
    }
};

// Twenty moves a side of a quiet game.
std::string TwentyMoves() {
    std::string moves;
    const char* white[] = {"Nf3", "Ng1"};
    const char* black[] = {"Nf6", "Ng8"};
    for (int i = 0; i < 20; ++i)
        moves += std::to_string(i + 1) + ". " + white[i % 2] + " " + black[i % 2] + " ";
    return moves;
}

}  // namespace

class DeskTest : public UiTest {
  public:
    void SetUp() override {
        UiTest::SetUp();
        engine->display = &hooked;
        hwnd = OpenGame(headless::Instance(), nullptr, *engine, hooked, SW_SHOW);
        ASSERT_NE(hwnd, nullptr);
        Drain();
        // A quick, repeatable opponent without a book.
        engine->max_search_depth = 2;
        engine->easy_mode = 1;
        engine->random_range = 0;
        BookOff();
    }
    void BookOff() {
        if (engine->book_block) FreeOpeningBook(*engine);
        engine->book = 0;
    }
    // A game opened as File > Open opens it: a PGN with an optional FEN and its moves.
    void OpenPgn(const std::string& fen, const std::string& moves, const char* result = "*") {
        const std::string path = (config_dir / "game.pgn").string();
        std::ofstream out(path);
        out << "[Event \"t\"]\n";
        if (!fen.empty()) out << "[SetUp \"1\"]\n[FEN \"" << fen << "\"]\n";
        out << "\n" << moves << " " << result << "\n";
        out.close();
        OFSTRUCT info{};
        std::snprintf(info.szPathName, sizeof info.szPathName, "%s", path.c_str());
        ASSERT_TRUE(OpenChosenGame(hwnd, path.c_str(), &info)) << moves;
        Drain();
    }
    void Position(const char* fen) {
        const FenResult r = SetPositionFromFen(*engine, fen);
        ASSERT_TRUE(r.ok) << r.error;
        engine->game_count = 0;
        engine->side_to_move = engine->opponent_side;
        UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
        Drain();
    }
    POINT SquarePoint(const char* name) {
        const int s = Sq(name);
        return Centre(engine->reverse_board ? 63 - s : s);
    }
    void ClickSquare(const char* name) {
        const POINT p = SquarePoint(name);
        headless::Click(hwnd, p.x, p.y);
    }
    void Drag(const char* from, POINT to) {
        const POINT a = SquarePoint(from);
        headless::MouseDown(hwnd, a.x, a.y);
        headless::MouseMove(hwnd, a.x + 25, a.y - 25);
        headless::MouseMove(hwnd, to.x, to.y);
        headless::MouseUp(hwnd, to.x, to.y);
    }
    void Command(UINT id) {
        PostMessage(hwnd, WM_COMMAND, id, 0);
        Drain();
    }
    void Key(int vk) {
        SendMessage(hwnd, WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        Drain();
    }
    std::string Rows() { return Joined(MoveListRows()); }
    // The board area of the window's picture.
    std::vector<uint32_t> BoardPixels() {
        const plat::Framebuffer fb = headless::Snapshot(hwnd);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        RECT frame;
        GetWindowRect(hwnd, &frame);
        const int top =
            origin.y - frame.top - GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION);
        std::vector<uint32_t> pixels;
        for (int y = top; y < top + BOARD_AREA_HEIGHT; ++y)
            for (int x = 0; x < BOARD_AREA_WIDTH; ++x)
                pixels.push_back(fb.pixels[static_cast<size_t>(y) * fb.width + x]);
        return pixels;
    }
    // With BRISANE_UI_SHOW set, the window's picture goes there for a person to look at.
    void ShowPng(const std::string& name, HWND window = nullptr) {
        if (const char* dir = std::getenv("BRISANE_UI_SHOW"))
            headless::WritePng(window ? window : hwnd, std::string(dir) + "/" + name + ".png");
    }

    PumpHookDisplay hooked;
    HWND hwnd = nullptr;
};

// The move list -----------------------------------------------------------------------------------
struct ListCase {
    const char* name;
    const char* fen;  // "" for the usual start
    const char* moves;
    const char* rows;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

const ListCase kListCases[] = {
    {"MateWithCheckMarks", "", "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#",
     "1. e4 e5\n2. Bc4 Nc6\n3. Qh5 Nf6\n4. Qxf7#\n1-0 White mates\n"},
    {"CastlingBothWings", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
     "1. O-O O-O-O 2. Kh1", "1. O-O O-O-O\n2. Kh1\n"},
    {"BlackFirstWithPromotionAndChecks", "7k/8/8/8/8/8/p7/4K3 b - - 0 1", "1... a1=Q+ 2. Ke2 Qb2+",
     "1... a1=Q+\n2. Ke2 Qb2+\n"},
    {"NumberedFromTheFen", "7k/8/8/8/8/8/p7/4K3 b - - 3 41", "41... a1=Q+ 42. Kd2",
     "41... a1=Q+\n42. Kd2\n"},
    {"UnderpromotionWithCapture", "1n5k/P7/8/8/8/8/8/K7 w - - 0 1", "1. axb8=N Kg7",
     "1. axb8=N Kg7\n"},
    {"Stalemate", "k7/8/8/1Q6/8/8/8/7K w - - 0 1", "1. Qb6", "1. Qb6\n1/2-1/2 Stalemate\n"},
    {"BlackMates", "", "1. f3 e5 2. g4 Qh4#", "1. f3 e5\n2. g4 Qh4#\n0-1 Black mates\n"},
    {"TwoKnightsNamedByFile", "4k3/8/8/8/8/8/8/2N1K1N1 w - - 0 1", "1. Nge2 Kd7 2. Nd3",
     "1. Nge2 Kd7\n2. Nd3\n"},
};

class MoveListTable : public DeskTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MoveListTable, ListsTheGameInSanAsNumberedPairs) {
    const ListCase& c = GetParam();
    Command(CMD_MOVES);
    ASSERT_NE(ui.moves_window, nullptr);
    OpenPgn(c.fen, c.moves);
    EXPECT_EQ(Rows(), c.rows) << BoardText(*engine);
}

INSTANTIATE_TEST_SUITE_P(Games, MoveListTable, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DeskTest, TheListFollowsMovesUndoRemoveNewAndTheEndOfSetup) {
    Command(CMD_MOVES);
    EXPECT_EQ(WindowText(ui.moves_window), "Moves");
    OpenPgn("", "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#");
    EXPECT_EQ(WindowText(ui.move_label), "White mates");
    Command(CMD_UNDO);
    EXPECT_EQ(Rows(), "1. e4 e5\n2. Bc4 Nc6\n3. Qh5 Nf6\n");
    Command(CMD_REMOVE);
    EXPECT_EQ(Rows(), "1. e4 e5\n2. Bc4 Nc6\n");
    // A move by clicks, and the computer's answer.
    ClickSquare("d2");
    ClickSquare("d3");
    Drain();
    ASSERT_EQ(engine->game_count, 6);
    const std::vector<std::string> rows = MoveListRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].rfind("3. d3 ", 0), 0u) << rows[2];
    Command(CMD_NEW);
    EXPECT_EQ(Rows(), "");
    // A position set up starts the list again.
    ClickSquare("e2");
    ClickSquare("e4");
    Drain();
    EXPECT_FALSE(MoveListRows().empty());
    Command(CMD_SETUP);
    // Moving pieces about in setup says nothing (the list waits for Done).
    ::testing::internal::CaptureStderr();
    ClickSquare("a2");
    ClickSquare("a3");
    Drain();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    Command(CMD_DONE);
    EXPECT_EQ(Rows(), "");
    // Force: the user enters both sides' moves, and the list has each.
    Command(CMD_NEW);
    Command(CMD_FORCE);
    ClickSquare("g1");
    ClickSquare("f3");
    Drain();
    ClickSquare("g8");
    ClickSquare("f6");
    Drain();
    EXPECT_EQ(Rows(), "1. Nf3 Nf6\n");
}

TEST_F(DeskTest, MovesIsCheckedWhileOpenAndTheCloseBoxClosesIt) {
    HMENU options = GetSubMenu(GetMenu(hwnd), 2);
    auto checked = [&] {
        SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(options), MAKELONG(2, 0));
        return (GetMenuState(options, CMD_MOVES, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_FALSE(checked());
    Command(CMD_MOVES);
    EXPECT_TRUE(checked());
    EXPECT_TRUE(headless::HostFramed(ui.moves_window));
    EXPECT_EQ(headless::HostOwner(ui.moves_window), hwnd);
    // Beside the main window, not over the board.
    RECT main_rect, moves_rect;
    GetWindowRect(hwnd, &main_rect);
    GetWindowRect(ui.moves_window, &moves_rect);
    EXPECT_GE(moves_rect.left, main_rect.right);
    // The menu item while it is open brings it to the front: it stays open.
    HWND moves = ui.moves_window;
    SetActiveWindow(hwnd);
    Command(CMD_MOVES);
    EXPECT_EQ(ui.moves_window, moves);
    EXPECT_EQ(GetActiveWindow(), moves);
    headless::CloseWindow(ui.moves_window);
    Drain();
    EXPECT_EQ(ui.moves_window, nullptr);
    EXPECT_FALSE(checked());
}

// Stepping
// ------------------------------------------------------------------------------------------ What
// stepping must leave alone: the engine's board and everything a move keeps, the record, the
// clocks.
struct GameBytes {
    std::vector<uint8_t> position;
    std::vector<GameRecordEntry> record;
    std::array<int32_t, 2> clock_left;
    int32_t move_start_time, elapsed_time;
    bool operator==(const GameBytes& o) const {
        return position == o.position && clock_left == o.clock_left &&
               move_start_time == o.move_start_time && elapsed_time == o.elapsed_time &&
               std::memcmp(record.data(), o.record.data(), record.size() * sizeof record[0]) == 0 &&
               record.size() == o.record.size();
    }
};

GameBytes BytesOf(const Engine& e) {
    GameBytes b;
    const auto* p = reinterpret_cast<const uint8_t*>(static_cast<const Position*>(&e));
    b.position.assign(p, p + sizeof(Position));
    b.record.assign(e.game_record, e.game_record + e.game_count + 1);
    b.clock_left = e.clock_left;
    b.move_start_time = e.move_start_time;
    b.elapsed_time = e.elapsed_time;
    return b;
}

TEST_F(DeskTest, SteppingShowsThePastAndLeavesTheGameAlone) {
    Command(CMD_MOVES);
    OpenPgn("", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6");
    const GameBytes before = BytesOf(*engine);
    const std::array<PieceKind, 64> live_kinds = ui.shown_piece_on;
    Key(VK_LEFT);
    EXPECT_EQ(WindowText(ui.move_label), "Viewing 3. Bb5");
    EXPECT_EQ(ui.view_piece_on[Sq("a6")], NO_PIECE);
    Key(VK_LEFT);
    EXPECT_EQ(WindowText(ui.move_label), "Viewing 2... Nc6");
    EXPECT_EQ(ui.view_side_on[Sq("b5")], NEUTRAL);
    Key(VK_HOME);
    EXPECT_EQ(WindowText(ui.move_label), "Viewing the start");
    Key(VK_RIGHT);
    EXPECT_EQ(WindowText(ui.move_label), "Viewing 1. e4");
    EXPECT_TRUE(BytesOf(*engine) == before);
    EXPECT_EQ(ui.shown_piece_on, live_kinds);
    // The picture is the viewed board: e2 empty, e7 still home.
    EXPECT_EQ(ui.view_piece_on[Sq("e7")], PAWN);
    // A click on a move in the list views it.
    RECT r;
    GetClientRect(ui.moves_window, &r);
    SendMessage(ui.moves_window, WM_LBUTTONDOWN, 0, MAKELONG(120, 4 + 18 + 2));
    Drain();
    EXPECT_EQ(WindowText(ui.move_label), "Viewing 2... Nc6");
    EXPECT_TRUE(BytesOf(*engine) == before);
    // Right past the last move is the live position.
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_FALSE(ViewingGame());
}

struct BackCase {
    const char* name;
    std::function<void(DeskTest&, HWND)> act;
};

TEST_F(DeskTest, EveryWayBackReturnsToTheLivePosition) {
    OpenPgn("", "1. e4 e5 2. Nf3 Nc6");
    const std::string live_line = WindowText(ui.move_label);
    const std::vector<BackCase> cases = {
        {"Esc", [](DeskTest&, HWND h) { SendMessage(h, WM_CHAR, 27, 0); }},
        {"End", [](DeskTest&, HWND h) { SendMessage(h, WM_KEYDOWN, VK_END, 0); }},
        {"a command", [](DeskTest&, HWND h) { PostMessage(h, WM_COMMAND, CMD_TONE, 0); }},
        {"a click on the board",
         [](DeskTest& t, HWND) {
             t.ClickSquare("a2");
             t.ClickSquare("a2");  // the click acts as usual: selected, then let go
         }},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Key(VK_LEFT);
        ASSERT_TRUE(ViewingGame());
        c.act(*this, hwnd);
        Drain();
        EXPECT_FALSE(ViewingGame());
        EXPECT_EQ(WindowText(ui.move_label), live_line);
        EXPECT_FALSE(IsIconic(hwnd)) << "Esc while viewing does not minimise";
    }
    // Not viewing, Esc minimises as before.
    SendMessage(hwnd, WM_CHAR, 27, 0);
    EXPECT_TRUE(IsIconic(hwnd));
}

TEST_F(DeskTest, ViewingDoesNotStopTheComputersSearch) {
    engine->max_search_depth = 4;
    bool stopped = true;
    bool viewed = false;
    hooked.on_first_pump = [&](Engine& e) {
        SendMessage(hwnd, WM_KEYDOWN, VK_LEFT, 0);
        viewed = ViewingGame();
        stopped = e.stop_search;
    };
    ClickSquare("e2");
    ClickSquare("e4");
    Drain();
    EXPECT_TRUE(viewed);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(engine->game_count, 2) << "the computer answered";
}

// Marks on the board
// --------------------------------------------------------------------------------
TEST_F(DeskTest, GoldenMarksOfTheLastMoveAndCheck) {
    OpenPgn("", "1. e4 f5 2. Qh5+");
    EXPECT_EQ(WindowText(ui.turn_label), "It is Black's turn, check");
    ShowPng("marks_check");
    ExpectMatchesGolden(hwnd, "marks_check");
    Command(CMD_REVERSE);
    ShowPng("marks_check_reversed");
    ExpectMatchesGolden(hwnd, "marks_check_reversed");
}

TEST_F(DeskTest, GoldenTargetsOfTheSelectedPiece) {
    OpenPgn("", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5");
    ClickSquare("f3");
    Drain();
    ASSERT_EQ(ui.selected_square, Sq("f3"));
    ShowPng("marks_targets");
    ExpectMatchesGolden(hwnd, "marks_targets");
    // Chosen colours: the marks stay visible on dark squares and pieces.
    ui.black_square_color = 0x00404040;
    ui.white_square_color = 0x0000D0FF;
    ui.black_piece_color = 0x000000FF;
    InvalidateRect(hwnd, nullptr, TRUE);
    Drain();
    ShowPng("marks_targets_colors");
    ExpectMatchesGolden(hwnd, "marks_targets_colors");
}

TEST_F(DeskTest, WithMarkMovesOffTheBoardIsAsBefore) {
    const char* fen = "rnbqkbnr/ppppp2p/8/5ppQ/4P3/3P4/PPP2PPP/RNB1KBNR b KQkq - 1 3";
    OpenPgn("", "1. e4 f5 2. d3 g5 3. Qh5+");
    ClickSquare("g8");  // no targets with the option off, only the inverted square
    Command(CMD_MARK_MOVES);
    EXPECT_FALSE(ui.mark_moves);
    const std::vector<uint32_t> without_marks = BoardPixels();
    ShowPng("marks_off_a");
    ClickSquare("g8");  // let go
    Drain();
    // The same board with no move behind it and no selection: the Part's drawing.
    Position(fen);
    ClickSquare("g8");
    Drain();
    ShowPng("marks_off_b");
    EXPECT_TRUE(BoardPixels() == without_marks) << "Mark Moves off draws nothing of its own";
    // On again: the check mark is drawn.
    Command(CMD_MARK_MOVES);
    EXPECT_FALSE(BoardPixels() == without_marks);
}

// The clock that ticks
// -------------------------------------------------------------------------------
TEST_F(DeskTest, TheClockOfTheSideToMoveTicksWithoutTheEnginesClockUpdate) {
    display.frozen = 0;
    hooked.frozen = 10000;
    Command(CMD_NEW);
    EXPECT_EQ(WindowText(ui.white_clock), "5:00");
    hooked.frozen = 10007;
    const int32_t elapsed = engine->elapsed_time;
    // The window's own timer, on the test's clock of the timers.
    headless::AdvanceTime(CLOCK_TICK_MS);
    Drain();
    EXPECT_EQ(WindowText(ui.white_clock), "4:53");
    EXPECT_EQ(WindowText(ui.black_clock), "5:00");
    EXPECT_EQ(engine->elapsed_time, elapsed) << "the engine's clock was not updated";
    // After the game nothing ticks.
    Command(CMD_RESIGN);
    hooked.frozen = 10030;
    SendMessage(hwnd, WM_TIMER, CLOCK_TIMER_ID, 0);
    EXPECT_EQ(WindowText(ui.white_clock), "4:53");
}

TEST_F(DeskTest, TheClockTicksDuringASearchAndTheSearchGoesOn) {
    hooked.frozen = 20000;
    Command(CMD_NEW);
    BookOff();  // a search, not a book move
    engine->max_search_depth = 3;
    std::string black_clock;
    bool stopped = true;
    hooked.on_first_pump = [&](Engine& e) {
        hooked.frozen += 12;
        SendMessage(hwnd, WM_TIMER, CLOCK_TIMER_ID, 0);
        black_clock = WindowText(ui.black_clock);
        stopped = e.stop_search;
    };
    hooked.pumps = 0;
    ClickSquare("e2");
    ClickSquare("e4");
    Drain();
    EXPECT_EQ(black_clock, "4:48");
    EXPECT_FALSE(stopped);
    EXPECT_EQ(engine->game_count, 2);
}

// Dragging
// -----------------------------------------------------------------------------------------
struct DragCase {
    const char* name;
    const char* from;
    const char* to;      // "off" for off the board
    const char* played;  // the record's last move after it, "" when none was made
    bool still_selected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

const DragCase kDragCases[] = {
    {"LegalMove", "e2", "e4", "e2e4", false},
    {"KnightMove", "g1", "f3", "g1f3", false},
    {"IllegalMoveRefused", "e2", "e5", "", false},
    {"OffTheBoardPutsItBack", "e2", "off", "", false},
    {"OwnSquarePutsItBackSelected", "e2", "e2", "", true},
};

class DragTable : public DeskTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTable, ADragIsTheSameAsTwoClicks) {
    const DragCase& c = GetParam();
    for (bool by_drag : {false, true}) {
        SCOPED_TRACE(by_drag ? "drag" : "clicks");
        Command(CMD_NEW);
        // No answer from the computer: the record shows the move alone.
        if (!engine->force_mode) Command(CMD_FORCE);
        const POINT to = std::strcmp(c.to, "off") == 0 ? POINT{440, 20} : SquarePoint(c.to);
        if (by_drag) {
            // Moved off its square first, then to the target.
            Drag(c.from, to);
        } else {
            ClickSquare(c.from);
            headless::Click(hwnd, to.x, to.y);
        }
        Drain();
        const std::string last =
            engine->game_count > 0 ? MoveName(engine->game_record[engine->game_count].move) : "";
        EXPECT_EQ(last, c.played);
        if (by_drag) {
            EXPECT_EQ(ui.square_selected != 0, c.still_selected);
        }
        EXPECT_EQ(ui.drag_square, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, DragTable, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DeskTest, GoldenWhileDraggingThePieceFollowsThePointer) {
    const POINT a = SquarePoint("g1");
    headless::MouseDown(hwnd, a.x, a.y);
    headless::MouseMove(hwnd, a.x + 20, a.y - 50);
    Drain();
    ShowPng("drag_knight");
    ExpectMatchesGolden(hwnd, "drag_knight");
    headless::MouseUp(hwnd, 440, 20);
    Drain();
    EXPECT_EQ(ui.square_selected, 0);
    EXPECT_EQ(ui.drag_square, -1);
}

TEST_F(DeskTest, APressAndReleaseOnOneSquareIsTheFirstClick) {
    ClickSquare("e2");
    Drain();
    EXPECT_EQ(ui.selected_square, Sq("e2"));
    EXPECT_EQ(ui.drag_square, -1);
    ClickSquare("e4");
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("e4")], PAWN);
}

TEST_F(DeskTest, APromotionByDragAsksForThePiece) {
    Position("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    headless::Then([] {
        HWND d = GetActiveWindow();
        EXPECT_EQ(WindowText(d), "Promote Pawn");
        headless::ClickCenter(GetDlgItem(d, 100));  // Knight
        headless::ClickCenter(GetDlgItem(d, IDOK));
    });
    Drag("b7", SquarePoint("b8"));
    Drain();
    EXPECT_EQ(engine->piece_on[Sq("b8")], KNIGHT) << BoardText(*engine);
    uitest::ExpectNoStepLeft();
}

// Resign and Offer Draw
// -------------------------------------------------------------------------------
TEST_F(DeskTest, ResignEndsTheGameAsTheUsersLoss) {
    Command(CMD_MOVES);
    ClickSquare("e2");
    ClickSquare("e4");
    Drain();
    Command(CMD_RESIGN);
    EXPECT_TRUE(engine->game_over);
    EXPECT_EQ(WindowText(ui.move_label), "White resigns");
    const std::vector<std::string> rows = MoveListRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "0-1 White resigns");
    ShowPng("moves_resigned", ui.moves_window);
    // Saved as PGN, the reason is the last comment before the result.
    const std::string path = (config_dir / "resigned.pgn").string();
    ASSERT_EQ(SavePgnGame(*engine, path.c_str()), 1);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("{White resigns} 0-1"), std::string::npos) << text;
    EXPECT_NE(text.find("[Result \"0-1\"]"), std::string::npos) << text;
    // It stays said until the next game.
    Command(CMD_NEW);
    EXPECT_NE(WindowText(ui.move_label), "White resigns");
    EXPECT_FALSE(engine->game_over);
}

struct StateCase {
    const char* name;
    std::function<void(DeskTest&)> prepare;
    bool in_progress;
};

TEST_F(DeskTest, ResignAndOfferDrawAreGreyWhenNoGameIsInProgress) {
    HMENU file = GetSubMenu(GetMenu(hwnd), 0);
    auto grey = [&](UINT id) {
        SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), MAKELONG(0, 0));
        return (GetMenuState(file, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    const std::vector<StateCase> cases = {
        {"a game under way", [](DeskTest&) {}, true},
        {"Force", [](DeskTest& t) { t.Command(CMD_FORCE); }, false},
        {"a game over", [](DeskTest&) { EndGame(GameEngine()); }, false},
        {"resigned", [](DeskTest& t) { t.Command(CMD_RESIGN); }, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Command(CMD_NEW);
        c.prepare(*this);
        EXPECT_EQ(grey(CMD_RESIGN), !c.in_progress);
        EXPECT_EQ(grey(CMD_OFFER_DRAW), !c.in_progress);
        EXPECT_EQ(GameInProgress(*engine), c.in_progress);
        // Sent anyway (a key, a script), it changes nothing.
        if (!c.in_progress) {
            const bool over = engine->game_over;
            Command(CMD_RESIGN);
            EXPECT_EQ(engine->game_over, over);
        }
        if (engine->force_mode) Command(CMD_FORCE);
    }
    // Both: the computer plays both sides.
    Command(CMD_NEW);
    SetBothSides(*engine, true);
    EXPECT_FALSE(GameInProgress(*engine));
    SetBothSides(*engine, false);
    // Setup mode.
    Command(CMD_SETUP);
    EXPECT_FALSE(GameInProgress(*engine));
}

TEST_F(DeskTest, OfferDrawIsTakenOnlyWhenTheComputerScoresItselfNoBetter) {
    struct Case {
        const char* name;
        int moves;      // plies played
        int16_t score;  // the computer's last search
        int16_t depth;  // 0: a book move
        bool taken;
    } cases[] = {
        {"level after twenty moves each", 40, 0, 5, true}, {"worse for itself", 40, -120, 5, true},
        {"better for itself", 40, 35, 5, false},           {"a book move", 40, 0, 0, false},
        {"nineteen moves each", 38, -50, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command(CMD_NEW);
        OpenPgn("", TwentyMoves());
        while (engine->game_count > c.moves) Command(CMD_UNDO);
        // The computer's last move (Black's), as it recorded it.
        const int last = engine->game_count;
        engine->game_record[last].score = c.score;
        engine->game_record[last].depth = c.depth;
        ui.computer_entry[last] = engine->game_record[last];
        ui.computer_noted[last] = 1;
        std::vector<Box> boxes;
        if (!c.taken) AnswerNextBox(&boxes);
        Command(CMD_OFFER_DRAW);
        EXPECT_EQ(engine->game_over, c.taken);
        if (c.taken) {
            EXPECT_EQ(WindowText(ui.move_label), "Draw agreed");
            EXPECT_EQ(MoveListRows().back(), "1/2-1/2 Draw agreed");
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Draw declined");
        }
    }
}

// Settings
// -----------------------------------------------------------------------------------------
TEST_F(DeskTest, MovesWindowAndMarkMovesRoundTripThroughChessIni) {
    Command(CMD_MOVES);
    MoveWindow(ui.moves_window, 600, 40, 180, 300, TRUE);
    Command(CMD_MARK_MOVES);
    DestroyWindow(hwnd);
    Drain();
    std::ifstream in(IniPath());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Moves=1"), std::string::npos) << text;
    EXPECT_NE(text.find("MarkMoves=0"), std::string::npos) << text;
    EXPECT_NE(text.find("MovesX=600"), std::string::npos) << text;
    EXPECT_NE(text.find("MovesY=40"), std::string::npos) << text;
    // The next start opens it where it was, with the marks off.
    ui.moves_x = ui.moves_y = -1;
    ui.mark_moves = true;
    ui.moves_window_wanted = false;
    ReadDeskSettings("Chess");
    EXPECT_TRUE(ui.moves_window_wanted);
    EXPECT_FALSE(ui.mark_moves);
    OpenMovesWindow(nullptr);
    ASSERT_NE(ui.moves_window, nullptr);
    RECT r;
    GetWindowRect(ui.moves_window, &r);
    EXPECT_EQ(r.left, 600);
    EXPECT_EQ(r.top, 40);
}

TEST_F(DeskTest, BadSettingsValuesKeepTheDefaultsAndSaySo) {
    std::ofstream(IniPath()) << "[Chess]\nMoves=yes\nMarkMoves=7\nMovesX=-50\nMovesY=12x\n";
    ::testing::internal::CaptureStderr();
    ReadDeskSettings("Chess");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ui.moves_window_wanted);
    EXPECT_TRUE(ui.mark_moves);
    EXPECT_EQ(ui.moves_x, -1);
    EXPECT_EQ(ui.moves_y, -1);
    EXPECT_NE(said.find("Moves=yes is not a whole number from 0 to 1"), std::string::npos) << said;
    EXPECT_NE(said.find("MovesY=12x"), std::string::npos) << said;
}
