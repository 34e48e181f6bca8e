// The status displays: the seven status lines, the clocks, the computer's move with its result
// box, the search statistics window and its fields, the best line, the hint and the message
// boxes.
#include "ui/status.h"

#include <cstring>
#include <functional>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/chess_window.h"

namespace {

using brisane::BLACK;
using brisane::GameEngine;
using brisane::Move;
using brisane::Side;
using brisane::ui;
using brisane::WHITE;
using uitest::AnswerNextBox;
using uitest::Box;
using uitest::EXCLAMATION_ICON;
using uitest::WindowText;

// Packs a move as from * 256 + to, with squares counted from a1 = 0. "e2e4" gives 4 + 8 * 1 = 12
// and 4 + 8 * 3 = 28, so 12 * 256 + 28 = 3100. Four characters are read without any check; they
// must be a small file letter and a rank digit, twice.
Move M(const char* text) {
    const int from = (text[0] - 'a') + 8 * (text[1] - '1');
    const int to = (text[2] - 'a') + 8 * (text[3] - '1');
    return static_cast<Move>(from * 256 + to);
}

// Runs the display functions without the real game window: the engine is started alone, and a
// plain window carries the status controls. Tests set engine fields, call a display function
// directly and read back the text of the control it wrote.
class StatusTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        StartEngineOnly();
        // The metrics come from the screen's device context with its default font. The same cw and
        // lh go to CreateStatusWindows and into the expected rectangles, so the layout test holds
        // for whatever size the font has.
        HDC dc = GetDC(nullptr);
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        ReleaseDC(nullptr, dc);
        cw = tm.tmMaxCharWidth;
        lh = tm.tmHeight + tm.tmExternalLeading;
        // A plain window the size of the game window's client area.
        WNDCLASS wc{};
        // The default procedure keeps game code out of this window, so what the controls show
        // comes from the calls the test makes.
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "StatusTestWindow";
        // The result is not checked: when an earlier test in the same process has registered the
        // class, this call fails and CreateWindow uses the existing one.
        RegisterClass(&wc);
        const int f = GetSystemMetrics(SM_CXFRAME);
        // CreateWindow takes the outer size, so two frame widths and the caption are added. That
        // leaves a client area one text line taller than the board, which is where the computer's
        // colour and the turn are shown.
        window =
            CreateWindow("StatusTestWindow", "Chess", WS_OVERLAPPEDWINDOW, 10, 10,
                         brisane::BOARD_AREA_WIDTH + 50 + 2 * f,
                         brisane::BOARD_AREA_HEIGHT + lh + 2 * f + GetSystemMetrics(SM_CYCAPTION),
                         nullptr, nullptr, headless::Instance(), nullptr);
        ShowWindow(window, SW_SHOW);
        // The display functions find their windows through the shared ui object, so a test that
        // replaces a handle there changes what they write to.
        ui.main_window = window;
        brisane::CreateStatusWindows(window, headless::Instance(), cw, lh);
    }
    void OpenStats() { brisane::OpenStatsWindow(window, headless::Instance()); }
    // Needs an open statistics window. The buffer starts empty, so a failed read gives "". It is
    // larger than the 300 characters the best-line tests allow, so an overlong text would still be
    // seen and not cut to fit.
    static std::string Field(int id) {
        char text[512] = "";
        GetDlgItemText(ui.stats_window, id, text, sizeof text);
        return text;
    }
    HWND window = nullptr;
    int cw = 0, lh = 0;
};

// Status lines ---------------------------------------------------------------------------------

TEST_F(StatusTest, StatusWindowsStandWhereTheLayoutSays) {
    struct Expected {
        HWND handle;
        int id;
        DWORD alignment;
        RECT rect;
        const char* text;
    };
    // The two bottom labels start at this height, directly under the board. The clock group is
    // placed around y = 55 in steps of one and a half lines: with lh = 16 its four windows start
    // at 31, 55, 79 and 103. The halves are integer divisions, so an odd lh rounds down.
    const int b = brisane::BOARD_AREA_HEIGHT;
    const Expected windows[] = {
        {ui.computer_side_label, 1000, SS_CENTER, {0, b, 10 * cw, b + lh}, ""},
        {ui.turn_label, 1001, SS_CENTER, {10 * cw, b, 20 * cw, b + lh}, ""},
        {ui.move_label, 1003, SS_LEFT, {375, 10, 375 + 10 * cw, 10 + lh}, ""},
        {ui.black_caption,
         1020,
         SS_CENTER,
         {390, 55 - (3 * lh) / 2, 390 + 6 * cw, 55 - (3 * lh) / 2 + lh},
         "Black:"},
        {ui.black_clock, 1010, SS_CENTER, {390, 55, 390 + 6 * cw, 55 + lh}, ""},
        {ui.white_caption,
         1021,
         SS_CENTER,
         {390, 55 + (3 * lh) / 2, 390 + 6 * cw, 55 + (3 * lh) / 2 + lh},
         "White:"},
        {ui.white_clock, 1011, SS_CENTER, {390, 55 + 3 * lh, 390 + 6 * cw, 55 + 4 * lh}, ""},
    };
    for (const Expected& w : windows) {
        SCOPED_TRACE(w.id);
        ASSERT_NE(w.handle, nullptr);
        // The control must be reachable by its id as well as by the handle stored in ui.
        EXPECT_EQ(GetDlgItem(window, w.id), w.handle);
        EXPECT_EQ(GetParent(w.handle), window);
        RECT r;
        GetWindowRect(w.handle, &r);
        // GetWindowRect answers in screen coordinates, but the layout is given relative to the
        // client area. Both corners are converted, so the window's position on the screen doesn't
        // matter.
        POINT a{r.left, r.top}, z{r.right, r.bottom};
        ScreenToClient(window, &a);
        ScreenToClient(window, &z);
        EXPECT_EQ(a.x, w.rect.left);
        EXPECT_EQ(a.y, w.rect.top);
        EXPECT_EQ(z.x, w.rect.right);
        EXPECT_EQ(z.y, w.rect.bottom);
        const LONG style = GetWindowLong(w.handle, GWL_STYLE);
        // The alignment is a small number in the lowest style bits, 0 for left and 1 for centred.
        // The mask removes the other bits, such as the one for visibility.
        EXPECT_EQ(style & 0x0F, static_cast<LONG>(w.alignment));
        EXPECT_TRUE(IsWindowVisible(w.handle));
        EXPECT_EQ(WindowText(w.handle), w.text);
    }
}

TEST_F(StatusTest, ComputerSideAndTurnName) {
    struct Case {
        Side side;
        const char *computer, *turn;
    };
    for (const Case& c : {Case{BLACK, "Computer is black", "It is Black's turn"},
                          Case{WHITE, "Computer is white", "It is White's turn"}}) {
        // The two lines read different fields: the computer's colour comes from computer_side and
        // the turn from side_to_move. The second round also shows that the old text is replaced.
        GameEngine().computer_side = c.side;
        GameEngine().side_to_move = c.side;
        brisane::ShowComputerSide();
        brisane::ShowTurn();
        EXPECT_EQ(WindowText(ui.computer_side_label), c.computer);
        EXPECT_EQ(WindowText(ui.turn_label), c.turn);
    }
}

struct ClockCase {
    const char* what;
    int time_control_on;
    // When 0, the clock counts up the time of the current move; when 1, it counts down what the
    // side has left.
    int32_t clock_left;  // of the side to move
    // In seconds, as is elapsed.
    int32_t elapsed;
    Side side;
    const char* want;
};

class ClockTest : public StatusTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, ShowsTheSideToMovesClockOnly) {
    const ClockCase& c = GetParam();
    brisane::Engine& e = GameEngine();
    e.time_control_on = static_cast<int16_t>(c.time_control_on);
    e.clock_left[c.side] = c.clock_left;
    // The other side gets a single second, so a countdown taken from the wrong clock gives a
    // different text in the cases that have time left.
    e.clock_left[c.side == WHITE ? BLACK : WHITE] = 1;
    e.elapsed_time = c.elapsed;
    e.side_to_move = c.side;
    // Both clocks start with a marker text. The side to move must overwrite its own, and the other
    // must survive, which shows that ShowClock touches one clock only.
    SetWindowText(ui.white_clock, "last");
    SetWindowText(ui.black_clock, "last");
    brisane::ShowClock();
    EXPECT_EQ(WindowText(c.side == WHITE ? ui.white_clock : ui.black_clock), c.want) << c.what;
    EXPECT_EQ(WindowText(c.side == WHITE ? ui.black_clock : ui.white_clock), "last") << c.what;
}

// With time control the text is clock_left minus elapsed: 300 - 61 = 239 seconds, or "3:59".
// Without it, elapsed alone is shown, and minutes run on past the hour: 3725 = 62 * 60 + 5, or
// "62:05". A negative rest is shown as "0:00", so 10 - 135 = -125 never puts a minus sign on the
// clock.
INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockTest,
    ::testing::Values(ClockCase{"move starts", 0, 300, 0, WHITE, "0:00"},
                      ClockCase{"time of this move", 0, 300, 75, WHITE, "1:15"},
                      ClockCase{"no leading zero on minutes", 0, 0, 3725, BLACK, "62:05"},
                      ClockCase{"counting down", 1, 300, 61, WHITE, "3:59"},
                      ClockCase{"black's clock", 1, 600, 0, BLACK, "10:00"},
                      ClockCase{"the last second", 1, 60, 59, BLACK, "0:01"},
                      ClockCase{"run out exactly", 1, 60, 60, WHITE, "0:00"},
                      ClockCase{"overdrawn by seconds", 1, 10, 15, WHITE, "0:00"},
                      ClockCase{"overdrawn by minutes", 1, 10, 135, BLACK, "0:00"}));

struct BothClocksCase {
    const char* what;
    int16_t time_control_on;
    Side side_to_move;
    int32_t elapsed;
    const char *white, *black;
};

class BothClocksTest : public StatusTest, public ::testing::WithParamInterface<BothClocksCase> {};

TEST_P(BothClocksTest, EachSideItsOwnClockWithTheSideToMoveUnchanged) {
    const BothClocksCase& c = GetParam();
    brisane::Engine& e = GameEngine();
    e.time_control_on = c.time_control_on;
    // Indexed by side, White first: 300 seconds is "5:00" and 200 seconds is "3:20".
    e.clock_left = {300, 200};
    e.elapsed_time = c.elapsed;
    e.side_to_move = c.side_to_move;
    brisane::ShowBothClocks();
    EXPECT_EQ(WindowText(ui.white_clock), c.white) << c.what;
    EXPECT_EQ(WindowText(ui.black_clock), c.black) << c.what;
    // Drawing both clocks must not leave the turn changed, since the engine plays on with this
    // field.
    EXPECT_EQ(e.side_to_move, c.side_to_move) << c.what;
}

// The elapsed time comes off both clocks, not just that of the side to move: after 30 seconds, 300
// gives "4:30" and 200 gives "2:50". Without time control both show the same elapsed time.
INSTANTIATE_TEST_SUITE_P(
    BothClocks, BothClocksTest,
    ::testing::Values(BothClocksCase{"a period, White to move", 1, WHITE, 0, "5:00", "3:20"},
                      BothClocksCase{"a period, Black to move", 1, BLACK, 0, "5:00", "3:20"},
                      BothClocksCase{"the move under way", 1, BLACK, 30, "4:30", "2:50"},
                      BothClocksCase{"no time control", 0, WHITE, 75, "1:15", "1:15"}));

// The computer's move and its result --------------------------------------------------------------

struct ResultCase {
    const char* what;
    uint16_t flags;
    // Seen from the computer's side: positive scores are good for the computer, negative ones for
    // its opponent.
    int16_t score;
    const char* box;  // nullptr: no box
};

class ComputerMoveTest : public StatusTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ComputerMoveTest, ShowsTheMoveThenTheFirstResultThatApplies) {
    const ResultCase& c = GetParam();
    brisane::Engine& e = GameEngine();
    // Entry 0 of the tree holds the computer's move. Squares 12 and 28 are e2 and e4, in agreement
    // with the text copied below.
    e.tree[0].from = 12;
    e.tree[0].to = 28;
    e.tree[0].flags = c.flags;
    e.tree[0].score = c.score;
    std::strcpy(e.move_text_long.data(), "e2e4");
    std::vector<Box> boxes;
    std::string label_during_box;
    // The callback runs while the box is open, which is the only moment that can show whether the
    // label was written before the box or after it.
    AnswerNextBox(&boxes, [&] { label_during_box = WindowText(ui.move_label); });
    brisane::ShowComputerMove(window);
    EXPECT_EQ(WindowText(ui.move_label), "My move is e2e4");
    // The label is checked before this point, so the cases without a box still prove that the move
    // was shown.
    if (!c.box) {
        EXPECT_TRUE(boxes.empty()) << c.what;
        return;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].text, c.box) << c.what;
    EXPECT_EQ(boxes[0].caption, "Chess");
    EXPECT_EQ(boxes[0].icon, EXCLAMATION_ICON);
    EXPECT_EQ(label_during_box, "My move is e2e4") << "the move shows before the box";
}

constexpr uint16_t DRAW = brisane::FLAG_DRAW;

// The draw flag is looked at before the score, so it wins even at 9998 or -9999. Without it, -9999
// and 9998 themselves are the finished mates, and other scores beyond 9000 either way announce a
// mate to come. The limit is exclusive: 9001 brings a box and 9000 does not. The capture flag has
// no influence on the result.
INSTANTIATE_TEST_SUITE_P(
    Results, ComputerMoveTest,
    ::testing::Values(ResultCase{"draw beats a mate", DRAW, 9998, "Draw Game"},
                      ResultCase{"draw beats being mated", DRAW, -9999, "Draw Game"},
                      ResultCase{"draw at any score", DRAW | brisane::FLAG_CAPTURE, 0, "Draw Game"},
                      ResultCase{"mated", 0, -9999, "Opponent mates"},
                      ResultCase{"mates", 0, 9998, "Computer mates"},
                      ResultCase{"mated soon", 0, -9997, "Oppenent will soon mate"},
                      ResultCase{"mated soon, edge", 0, -9001, "Oppenent will soon mate"},
                      ResultCase{"mates soon", 0, 9996, "Computer will soon mate"},
                      ResultCase{"mates soon, edge", 0, 9001, "Computer will soon mate"},
                      ResultCase{"nothing at -9000", 0, -9000, nullptr},
                      ResultCase{"nothing at 9000", 0, 9000, nullptr},
                      ResultCase{"nothing in a plain game", brisane::FLAG_CAPTURE, 35, nullptr}));

TEST_F(StatusTest, ComputerMoveWithoutAMoveAndNodeCountsOnlyWithStatistics) {
    brisane::Engine& e = GameEngine();
    e.tree[0] = {};
    e.move_text_long[0] = '\0';
    e.node_count = 4321;
    e.nodes_per_second = 99;
    brisane::ShowComputerMove(window);
    // The prefix is written even when there is no move text, and its trailing space stays.
    EXPECT_EQ(WindowText(ui.move_label), "My move is ");
    OpenStats();
    brisane::ShowComputerMove(window);
    // Counts are padded with blanks on the right, nodes to eight characters and the rate to five,
    // so the exact comparison has to include the blanks.
    EXPECT_EQ(Field(brisane::ID_STATS_NODES), "4321    ");
    EXPECT_EQ(Field(brisane::ID_STATS_RATE), "99   ");
    // Only the node count is changed, and ShowClock is called without any new search report, so
    // the new number can only have come through the clock.
    e.node_count = 5000;
    brisane::ShowClock();
    EXPECT_EQ(Field(brisane::ID_STATS_NODES), "5000    ") << "the clock refreshes the counts";
}

// The statistics window ------------------------------------------------------------------------

TEST_F(StatusTest, StatsWindowOpensBlankAndClosesEitherWay) {
    brisane::Engine& e = GameEngine();
    OpenStats();
    HWND stats = ui.stats_window;
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(e.stats_window_open, 1);
    EXPECT_TRUE(IsWindowVisible(stats));
    EXPECT_EQ(WindowText(stats), "Search statistics");
    // A blank value field holds one space, not an empty string.
    for (int id : {105, 106, 107, 103, 108, 112}) EXPECT_EQ(Field(id), " ") << id;
    // This control is a fixed caption, so it has its text from the start.
    EXPECT_EQ(Field(100), "Depth:");
    OpenStats();
    EXPECT_EQ(ui.stats_window, stats) << "a second open keeps the one window";

    brisane::CloseStatsWindow();
    EXPECT_FALSE(IsWindow(stats));
    EXPECT_EQ(ui.stats_window, nullptr);
    // The window handle and the engine's flag describe the same state and have to change together,
    // whichever way the window is closed.
    EXPECT_EQ(e.stats_window_open, 0);
    brisane::CloseStatsWindow();  // closing a closed window does nothing

    // Reopened, it is blank again; the host's close box closes it too.
    OpenStats();
    // A depth is written first; otherwise a blank field after reopening would prove nothing.
    e.search_depth = 3;
    brisane::ShowSearchDepth(' ');
    brisane::CloseStatsWindow();
    OpenStats();
    EXPECT_EQ(Field(brisane::ID_STATS_DEPTH), " ");
    headless::CloseWindow(ui.stats_window);
    // The close request is handled through the message queue, so the handle and the flag are
    // checked only after the queue has been emptied.
    Drain();
    EXPECT_EQ(ui.stats_window, nullptr);
    EXPECT_EQ(e.stats_window_open, 0);
}

TEST_F(StatusTest, StatisticsCallsDoNothingWhileTheWindowIsClosed) {
    brisane::Engine& e = GameEngine();
    // A line has an unused entry at index 0, its moves from index 1, and a 0 as its end.
    const Move line[] = {0, M("e2e4"), M("e7e5"), 0};
    // This buffer also holds the move the user is typing. The calls below include some that turn
    // moves into text, so its content is checked afterwards.
    std::strcpy(e.move_text_long.data(), "g1f3");
    for (int open_flag : {0, 1}) {  // the flag alone, without a window, changes nothing either
        e.stats_window_open = static_cast<int16_t>(open_flag);
        brisane::ShowSearchDepth(' ');
        brisane::ShowSearchScore(5);
        brisane::ShowSearchPosition(1, 12, 28);
        brisane::ShowNodeCounts(1, 1);
        brisane::ShowBestLine(5, line, 0xB7);
        brisane::CloseStatsWindow();
    }
    EXPECT_EQ(ui.stats_window, nullptr);
    EXPECT_STREQ(e.move_text_long.data(), "g1f3");
}

// Field texts, each call with the window open.
struct FieldCase {
    const char* what;
    // A function and not a finished result, because the table is built before any fixture exists;
    // the call has to wait until the test has opened the window.
    std::function<void()> call;
    int field;
    const char* want;
};

class StatsFieldTest : public StatusTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(StatsFieldTest, ShowsTheExactText) {
    const FieldCase& c = GetParam();
    OpenStats();
    // ShowSearchDepth is given only the mark, and takes the number from the engine, so the depth
    // must be set before the call.
    GameEngine().search_depth = 7;
    std::strcpy(GameEngine().move_text_long.data(), "a7a8q");  // a move typed meanwhile
    c.call();
    EXPECT_EQ(Field(c.field), c.want) << c.what;
    EXPECT_STREQ(GameEngine().move_text_long.data(), "a7a8q") << "the typed move is kept";
}

// The depth field is the number followed by one mark character. In the position field the index is
// padded to two places, and squares 6 and 21 read g1f3. Widths are minimums: a seven-digit rate is
// shown whole in its field of five. 3000000000 does not fit 32 signed bits and becomes 3000000000
// - 4294967296 = -1294967296.
INSTANTIATE_TEST_SUITE_P(
    Fields, StatsFieldTest,
    ::testing::Values(
        FieldCase{"iteration starts", [] { brisane::ShowSearchDepth(0x20); }, 105, "7 "},
        FieldCase{"fell below the window", [] { brisane::ShowSearchDepth(0xBB); }, 105, "7\xBB"},
        FieldCase{"rose above it", [] { brisane::ShowSearchDepth(0xAB); }, 105, "7\xAB"},
        FieldCase{"finished", [] { brisane::ShowSearchDepth(0xB7); }, 105, "7\xB7"},
        FieldCase{"new best move", [] { brisane::ShowSearchDepth(0xB1); }, 105, "7\xB1"},
        FieldCase{"score", [] { brisane::ShowSearchScore(-35); }, 108, "-35"},
        FieldCase{"mate score", [] { brisane::ShowSearchScore(9998); }, 108, "9998"},
        FieldCase{"root move", [] { brisane::ShowSearchPosition(3, 12, 28); }, 106, "( 3) e2e4"},
        FieldCase{"two-digit index", [] { brisane::ShowSearchPosition(12, 6, 21); }, 106,
                  "(12) g1f3"},
        FieldCase{"nodes", [] { brisane::ShowNodeCounts(12345, 678); }, 107, "12345   "},
        FieldCase{"rate", [] { brisane::ShowNodeCounts(12345, 678); }, 112, "678  "},
        FieldCase{"wide counts are not cut", [] { brisane::ShowNodeCounts(123456789, 1234567); },
                  112, "1234567"},
        FieldCase{"a count past 2^31 shows as the signed number it is",
                  [] { brisane::ShowNodeCounts(static_cast<int32_t>(3000000000u), 1); }, 107,
                  "-1294967296"},
        FieldCase{"a negative count is padded like any", [] { brisane::ShowNodeCounts(-5, 1); },
                  107, "-5      "},
        FieldCase{"best line sets depth",
                  [] {
                      // One call to ShowBestLine fills three fields: the line itself, the depth
                      // with the given mark, and the score. This case and the next check the last
                      // two.
                      const Move line[] = {0, M("e2e4"), 0};
                      brisane::ShowBestLine(20, line, 0xB7);
                  },
                  105, "7\xB7"},
        FieldCase{"best line sets score",
                  [] {
                      const Move line[] = {0, M("e2e4"), 0};
                      brisane::ShowBestLine(-20, line, 0xB7);
                  },
                  108, "-20"}));

// The best line: four moves a row, "%-5s " each, everything past the 20th on the fifth row.
std::vector<Move> Line(int moves) {
    // Every entry has four characters, so each move fills exactly six in the output and the tests
    // can count moves by length. The moves need not make a playable game; after twelve the list
    // starts again.
    static const char* const pool[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6",
                                       "b5a4", "g8f6", "e1g1", "f8e7", "f1e1", "b7b5"};
    // The leading 0 fills the entry that is skipped, and the one added after the loop ends the
    // line. With 0 moves the result is just these two zeros.
    std::vector<Move> line{0};
    for (int i = 0; i < moves; ++i) line.push_back(M(pool[i % 12]));
    line.push_back(0);
    return line;
}

struct LineCase {
    int moves;
    // Number of moves expected in each row, from the top; an empty line still counts as one row
    // with 0 moves.
    std::vector<int> per_row;
    const char* exact;  // nullptr: only the rows are checked
};

class BestLineTest : public StatusTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(BestLineTest, BreaksRowsAtFourMoves) {
    const LineCase& c = GetParam();
    OpenStats();
    const std::vector<Move> line = Line(c.moves);
    brisane::ShowBestLine(0, line.data(), 0xB7);
    const std::string text = Field(brisane::ID_STATS_BEST_LINE);
    if (c.exact) {
        EXPECT_EQ(text, c.exact);
    }
    std::vector<int> per_row;
    size_t start = 0;
    // Cuts the text at each line break. For the last row find returns npos, and substr then takes
    // everything that is left. The loop ends only after that row is counted, so an empty text
    // gives {0}.
    for (;;) {
        const size_t end = text.find('\n', start);
        const std::string row = text.substr(start, end - start);
        // A row cut in the middle of a move, or a stray blank, would break the multiple of six and
        // make the division below miscount.
        EXPECT_EQ(row.size() % 6, 0u) << "moves of six characters: " << row;
        per_row.push_back(static_cast<int>(row.size() / 6));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    EXPECT_EQ(per_row, c.per_row);
    EXPECT_LT(text.size(), 300u);
}

// Four full rows take 16 moves and the fifth takes the rest, so 21 moves leave 5 for it and 47
// leave 31. There is no break after a full row unless another move follows: 4 moves give one row,
// 5 give two.
INSTANTIATE_TEST_SUITE_P(
    Rows, BestLineTest,
    ::testing::Values(
        LineCase{0, {0}, ""}, LineCase{1, {1}, "e2e4  "},
        LineCase{4, {4}, "e2e4  e7e5  g1f3  b8c6  "},
        LineCase{5, {4, 1}, "e2e4  e7e5  g1f3  b8c6  \nf1b5  "},
        LineCase{9, {4, 4, 1}, "e2e4  e7e5  g1f3  b8c6  \nf1b5  a7a6  b5a4  g8f6  \ne1g1  "},
        LineCase{20, {4, 4, 4, 4, 4}, nullptr}, LineCase{21, {4, 4, 4, 4, 5}, nullptr},
        LineCase{30, {4, 4, 4, 4, 14}, nullptr}, LineCase{47, {4, 4, 4, 4, 31}, nullptr}));

TEST_F(StatusTest, BestLineStopsAtTheEnginesLineLengthWithoutAnEnd) {
    OpenStats();
    // ShowBestLine gets only a pointer, so without a closing 0 its own limit must stop it. The 200
    // entries keep the reading inside the vector well past that limit.
    std::vector<Move> line(200, M("e2e4"));  // never ended by 0
    brisane::ShowBestLine(0, line.data(), 0xB7);
    const std::string text = Field(brisane::ID_STATS_BEST_LINE);
    EXPECT_LT(text.size(), 300u);
    // 47 moves of six characters and the four breaks between five rows make 282 + 4 = 286
    // characters.
    EXPECT_EQ(text.size(), 47u * 6 + 4) << "the engine's lines hold at most 47 moves";
}

TEST_F(StatusTest, StatisticsWindowWithNineMovesGolden) {
    OpenStats();
    brisane::Engine& e = GameEngine();
    e.search_depth = 6;
    brisane::ShowSearchPosition(7, 6, 21);
    brisane::ShowNodeCounts(123456, 45678);
    // Nine moves fill two rows and begin a third, so the picture shows both full and partly filled
    // rows.
    const std::vector<Move> line = Line(9);
    brisane::ShowBestLine(35, line.data(), 0xB7);
    // Painting still waiting in the queue must be finished before the window is compared with the
    // stored picture.
    Drain();
    ExpectMatchesGolden(ui.stats_window, "statistics_nine_moves");
    // Set this variable to get the window as an image file, for example to look at a changed
    // layout.
    if (std::getenv("BRISANE_UI_SHOW")) headless::WritePng(ui.stats_window, "statistics.png");
}

// Messages -------------------------------------------------------------------------------------

TEST_F(StatusTest, WarningAndStringMessagesAreExclamationBoxesCaptionedChess) {
    std::vector<Box> boxes;
    // Each call answers one box and adds it to the same vector, so it is repeated before every
    // message. The five boxes are then compared in the order in which they appeared.
    AnswerNextBox(&boxes);
    EXPECT_EQ(brisane::ShowWarning(window, "Something odd"), IDOK);
    struct Case {
        int id;
        const char* text;
    };
    for (const Case& c : {Case{1000, "Illegal move"}, Case{1003, "Warning: Opening book not found"},
                          Case{1010, "Oppenent will soon mate"}}) {
        AnswerNextBox(&boxes);
        // The first number selects the text: 1000 gives "Illegal move". The result is the button
        // pressed, as with ShowWarning.
        EXPECT_EQ(brisane::ShowStringMessage(window, c.id, 1006), IDOK);
    }
    AnswerNextBox(&boxes);
    // A null owner must work too, because a failed start has to be reported when there is no
    // window to own the box.
    brisane::ShowStringMessage(nullptr, 1023, 1006);  // before the window exists
    ASSERT_EQ(boxes.size(), 5u);
    const char* want[] = {"Something odd", "Illegal move", "Warning: Opening book not found",
                          "Oppenent will soon mate", "Initialization error"};
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].text, want[i]);
        EXPECT_EQ(boxes[i].caption, "Chess");
        EXPECT_EQ(boxes[i].icon, EXCLAMATION_ICON);
    }
}

TEST_F(StatusTest, HintNamesThePredictedReply) {
    struct Case {
        Move hint;
        const char* text;
    };
    // With no predicted move, hint_move is 0 and the box still appears, with nothing after "try ".
    for (const Case& c :
         {Case{M("e2e4"), "try e2e4"}, Case{M("g8f6"), "try g8f6"}, Case{0, "try "}}) {
        GameEngine().hint_move = c.hint;
        // A new vector in each round, so the size of one counts the boxes of this hint alone.
        std::vector<Box> boxes;
        AnswerNextBox(&boxes);
        brisane::ShowHint(window);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, "Chess");
    }
}

}  // namespace
