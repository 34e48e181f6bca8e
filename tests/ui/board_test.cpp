// The perspective board: geometry at the documented points, hit testing on every square and on
// the borders, the highlight surviving a partial repaint, and the squares a move repaints.
#include "ui/board.h"

#include <array>
#include <vector>

#include "engine/engine.h"
#include "mechanics/fen.h"
#include "tests/ui/ui_fixture.h"

using namespace brisane;

namespace {

// The centre of display square d, inside its quadrilateral.
POINT SquareCentre(int d) {
    // Display squares count by rows from the front left, eight to a row, so d % 8 is the column
    // and d / 8 the row: d = 12 is column 4 of row 1.
    const std::array<POINT, 4> q = SquareQuad(d % 8, d / 8);
    // The four x values average out the slant of the sides. For y, corners 0 and 2 are enough, but
    // they have to lie on opposite horizontal edges; two corners of the same edge would put the
    // point on the border.
    return POINT{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[2].y) / 2};
}

// Whether a client pixel belongs to display square d, as the board fills it.
bool InQuad(int d, int x, int y) {
    // Each mask is built on first use and kept for the rest of the run, because the callers ask
    // for every pixel of the board many times over. This relies on SquareQuad giving the same
    // corners for a given d throughout.
    static std::array<std::vector<bool>, 64> masks;
    if (masks[d].empty()) {
        const std::array<POINT, 4> q = SquareQuad(d % 8, d / 8);
        // Testing against a GDI region leaves it to GDI which pixels on a slanted edge are inside,
        // so the tests have no rounding rule of their own.
        HRGN r = CreatePolygonRgn(q.data(), 4, WINDING);
        masks[d].resize(BOARD_AREA_WIDTH * BOARD_AREA_HEIGHT);
        // The mask is stored row by row: pixel (x, y) is at y * BOARD_AREA_WIDTH + x. The lookup
        // below has no bounds check, so callers must stay inside the board area.
        for (int yy = 0; yy < BOARD_AREA_HEIGHT; ++yy)
            for (int xx = 0; xx < BOARD_AREA_WIDTH; ++xx)
                masks[d][yy * BOARD_AREA_WIDTH + xx] = PtInRegion(r, xx, yy);
        DeleteObject(r);
    }
    return masks[d][y * BOARD_AREA_WIDTH + x];
}

}  // namespace

TEST(BoardGeometry, BoardPointAtTheDocumentedCorners) {
    struct Row {
        int b;
        std::array<int, 9> x;
        int y;
    };
    // The rows fit x = 224 + (a - 4) * (48 - 2b) and y = 266 - 32b. For a = 0, b = 1 that is 224 -
    // 4 * 46 = 40 and 234. The middle line a = 4 stays at 224 while the columns narrow from 48
    // pixels in front to 32 at the back.
    const Row rows[] = {
        {0, {32, 80, 128, 176, 224, 272, 320, 368, 416}, 266},
        {1, {40, 86, 132, 178, 224, 270, 316, 362, 408}, 234},
        {8, {96, 128, 160, 192, 224, 256, 288, 320, 352}, 10},
    };
    for (const Row& row : rows)
        for (int a = 0; a <= 8; ++a) {
            const POINT p = BoardPoint(a, row.b);
            EXPECT_EQ(p.x, row.x[a]) << "a=" << a << " b=" << row.b;
            EXPECT_EQ(p.y, row.y) << "a=" << a << " b=" << row.b;
        }
}

TEST(BoardGeometry, PieceOriginsOnTheFrontAndBackRows) {
    // Neighbouring origins are 47 pixels apart in front and 33 at the back, and y is that of the
    // row's back line: 234 for row 0, 10 for row 7.
    const int front[8] = {43, 90, 137, 184, 231, 278, 325, 372};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(PieceOrigin(c, 0).x, front[c]) << c;
        EXPECT_EQ(PieceOrigin(c, 0).y, 234) << c;
        EXPECT_EQ(PieceOrigin(c, 7).x, 92 + 33 * c) << c;
        EXPECT_EQ(PieceOrigin(c, 7).y, 10) << c;
    }
}

class BoardHitTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        StartEngineOnly();
        CreateColumnRegions();
    }
    void TearDown() override {
        DeleteColumnRegions();
        UiTest::TearDown();
    }
};

TEST_F(BoardHitTest, EverySquareCentreInBothOrientations) {
    for (int reverse = 0; reverse <= 1; ++reverse) {
        // The expected value is d in both passes: hit testing answers in display squares, which
        // turning the board round must not change.
        engine->reverse_board = static_cast<int16_t>(reverse);
        for (int d = 0; d < 64; ++d) {
            const POINT p = SquareCentre(d);
            EXPECT_EQ(SquareAtPoint(p.x, p.y), d) << "display square " << d;
        }
    }
}

TEST_F(BoardHitTest, EdgesLabelsAndOutsidePoints) {
    struct Case {
        int x, y, square;
        const char* what;
    };
    // Squares are written as row * 8 + column, with -1 for a miss. Rows are 32 pixels high and own
    // their upper line but not their lower one: row 7 covers y 10 to 41, row 6 starts at 42, and
    // 266 is already off the board. x = 230 lies just right of the middle line at 224, hence
    // column 4 in every row.
    const Case cases[] = {
        {230, 10, 7 * 8 + 4, "back line inside a strip: row 7"},
        {100, 10, 7 * 8 + 0, "back line near the left corner"},
        {230, 41, 7 * 8 + 4, "last pixel row of row 7"},
        {230, 42, 6 * 8 + 4, "first pixel row of row 6"},
        {230, 265, 0 * 8 + 4, "last pixel row of row 0"},
        {224, 266, -1, "the front line"},
        {224, 270, -1, "the front edge"},
        {56, 278, -1, "a file label"},
        {20, 250, -1, "a rank label"},
        {60, 20, -1, "beside the back corner, outside the trapezoid"},
        {224, 9, -1, "above the back line"},
        {440, 150, -1, "right of the board"},
    };
    for (const Case& c : cases) EXPECT_EQ(SquareAtPoint(c.x, c.y), c.square) << c.what;
}

TEST_F(BoardHitTest, PointsOnTheSlantedBordersCountForTheLeftStrip) {
    // Corners of the grid lie exactly on the line between strips c and c + 1.
    for (int c = 0; c < 7; ++c)
        for (int b = 1; b < 8; ++b) {
            const POINT p = BoardPoint(c + 1, b);
            EXPECT_EQ(ColumnAtPoint(p.x, p.y), c) << "line " << c + 1 << " row line " << b;
        }
    // Just beside the line, each side keeps its own strip.
    const POINT p = BoardPoint(3, 4);
    EXPECT_EQ(ColumnAtPoint(p.x - 2, p.y), 2);
    EXPECT_EQ(ColumnAtPoint(p.x + 2, p.y), 3);
}

TEST_F(BoardHitTest, ReversedDisplaySquaresMapToTheOppositeBoardSquares) {
    // Display square 0 (front left) shows h8 on a reversed board, 63 shows a1.
    engine->reverse_board = 1;
    const POINT front_left = SquareCentre(0), back_right = SquareCentre(63);
    // SquareAtPoint returns the display square, so the step to the board square, 63 - d when
    // reversed, is made here.
    EXPECT_EQ(63 - SquareAtPoint(front_left.x, front_left.y), 63);
    EXPECT_EQ(63 - SquareAtPoint(back_right.x, back_right.y), 0);
}

// The board window with the highlight and repaint machinery.
class BoardWindowTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        hwnd = OpenWindow();
        ASSERT_NE(hwnd, nullptr);
    }
    plat::Framebuffer Client() { return headless::Snapshot(hwnd); }
    // Offset of the client area in the snapshot (the menu bar above it).
    int ClientTop() {
        // The client origin's distance from the window's top covers frame, caption and menu bar.
        // Taking off the frame and caption heights leaves the menu bar, the part of the three that
        // the snapshot includes.
        POINT p{0, 0};
        ClientToScreen(hwnd, &p);
        RECT w;
        GetWindowRect(hwnd, &w);
        return p.y - w.top - GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION);
    }
    HWND hwnd = nullptr;
};

TEST_F(BoardWindowTest, PartialRepaintKeepsExactlyTheSelectedSquareInverted) {
    // One picture without a highlight serves all 64 passes, so each pass has to leave the window
    // exactly as it found it.
    const plat::Framebuffer plain = Client();
    for (int d = 0; d < 64; ++d) {
        ui.selected_square = static_cast<int16_t>(d);
        ui.square_selected = 1;
        HighlightSquare(hwnd, d);
        // A repaint of a box that crosses the square's centre and reaches into its neighbours.
        const POINT c = SquareCentre(d);
        // The box reaches 40 pixels up and right, past the 32-pixel row height and half a column's
        // width, but only 6 down and left. It therefore redraws part of the selected square and
        // part of its neighbours, where an inversion lost, doubled or spilled over would show.
        RECT box{c.x - 6, c.y - 40, c.x + 40, c.y + 6};
        InvalidateRect(hwnd, &box, FALSE);
        UpdateWindow(hwnd);
        const plat::Framebuffer now = Client();
        ASSERT_EQ(now.pixels.size(), plain.pixels.size());
        int wrong = 0;
        const int y0 = ClientTop();
        for (int y = 0; y < BOARD_AREA_HEIGHT; ++y)
            for (int x = 0; x < BOARD_AREA_WIDTH; ++x) {
                const size_t i = static_cast<size_t>(y + y0) * now.width + x;
                // Inverting flips the 24 colour bits, so 0x408080 becomes 0xBF7F7F. The mask drops
                // the top byte, which ~ would set as well.
                const uint32_t want =
                    InQuad(d, x, y) ? (~plain.pixels[i] & 0xFFFFFF) : plain.pixels[i];
                wrong += (now.pixels[i] & 0xFFFFFF) != want;
            }
        EXPECT_EQ(wrong, 0) << "display square " << d;
        ClearHighlight(hwnd, d);
        ui.selected_square = -1;
        ui.square_selected = 0;
    }
}

TEST_F(BoardWindowTest, MovesRepaintExactlyTheirSquares) {
    struct Case {
        const char* fen;
        int from, to;
        uint16_t flags;
        // These are board squares, turned into display squares only when compared. Castling lists
        // the king's two squares, then the rook's: 4, 6, 7, 5 for White's O-O.
        std::vector<int> squares;
        const char* what;
    };
    const Case cases[] = {
        {START_FEN, 12, 28, 0, {12, 28}, "a plain move"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 4, 6, FLAG_CASTLE, {4, 6, 7, 5}, "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 4, 2, FLAG_CASTLE, {4, 2, 0, 3}, "O-O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
         60,
         62,
         FLAG_CASTLE,
         {60, 62, 63, 61},
         "Black's O-O"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         36,
         43,
         FLAG_EN_PASSANT,
         {36, 43, 35, 51},
         "en passant: the captured pawn's square and the one behind"},
    };
    for (int reverse = 0; reverse <= 1; ++reverse)
        for (const Case& c : cases) {
            engine->reverse_board = static_cast<int16_t>(reverse);
            ASSERT_TRUE(SetPositionFromFen(*engine, c.fen).ok);
            // Everything pending is painted before the move, so the update region read below holds
            // only what InvalidateMoveSquares adds. The move itself is not played; from, to and
            // flags are all the call gets.
            UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
            Drain();
            InvalidateMoveSquares(hwnd, c.from, c.to, Redraw::MoveSquares, c.flags);
            // GetUpdateRgn fills a region that must already exist. It returns nonzero for an empty
            // update too, so a move that invalidates nothing is caught by the pixel count, not by
            // the assertion.
            HRGN update = CreateRectRgn(0, 0, 0, 0);
            ASSERT_TRUE(GetUpdateRgn(hwnd, update, FALSE));
            int wrong = 0;
            for (int y = 0; y < BOARD_AREA_HEIGHT; ++y)
                for (int x = 0; x < BOARD_AREA_WIDTH; ++x) {
                    bool want = false;
                    for (int s : c.squares) want |= InQuad(reverse ? 63 - s : s, x, y);
                    // A pixel counts as wrong both when a listed square is left out and when
                    // anything outside the squares is invalidated.
                    wrong += static_cast<bool>(PtInRegion(update, x, y)) != want;
                }
            EXPECT_EQ(wrong, 0) << c.what << (reverse ? " (reversed)" : "");
            DeleteObject(update);
            UpdateWindow(hwnd);
        }
}
