// The piece bitmaps and the icon. Each piece's body, mask and outline must fit together (the
// body bordered by the contour, the openings inside the silhouette), every figure stands on
// row 29 with the base width of the set, and the three blits of the board give back exactly
// the picture that was drawn. With BRISANE_PIECE_SHEET naming a PNG path, a preview sheet of
// every piece in both colours on both squares, a board in perspective and the icon is written.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace {

using Rows = std::vector<std::string>;

constexpr COLORREF WHITE_PIECE = RGB(255, 255, 255);
constexpr COLORREF RED_PIECE = RGB(255, 0, 0);
constexpr COLORREF DARK_SQUARE = RGB(0, 128, 0);
constexpr COLORREF LIGHT_SQUARE = RGB(192, 192, 192);
constexpr COLORREF BLACK = RGB(0, 0, 0);

// One row of expectations per piece. The kind alone selects its three drawings: the knight, kind
// 2, has body 2, mask 8 and outline 14.
struct PieceCase {
    const char* name;
    int kind;         // bitmaps kind, kind + 6, kind + 12
    int base_width;   // of the bottom row
    bool symmetric;   // mask and outline mirror about the base's centre
    bool openings;    // black details inside the silhouette that are not contour
    int most_prongs;  // largest number of separate runs in one row above the body
};
// Kinds must run from 1 to 6 without gaps, since the sheets place a piece on row kind - 1, and the
// rook must stay at index 3, where the tower check looks it up.
constexpr PieceCase PIECES[] = {
    {"pawn", 1, 24, true, false, 1},  {"knight", 2, 22, false, true, 2},
    {"bishop", 3, 22, true, true, 1}, {"rook", 4, 22, true, false, 4},
    {"queen", 5, 23, true, false, 5}, {"king", 6, 20, true, true, 3},
};

// The returned reference points into the given tables, so they must outlive it. An unknown id
// records a failure and yields an empty picture.
const Rows& BitmapRows(const ResourceTables& tables, int id) {
    for (const BitmapResource& b : tables.bitmaps)
        if (b.id.Matches(ResId(id))) return b.rows;
    // Static, so that the reference handed back is still valid after the return.
    static const Rows none;
    ADD_FAILURE() << "no bitmap " << id;
    return none;
}

// The bounds are tested before the row is indexed, so a pixel off the bitmap counts as empty.
// Callers rely on this when they ask for neighbours at x - 1 or y + 1 and for mirrored columns.
bool Ink(const Rows& r, int x, int y) {
    return y >= 0 && y < 32 && x >= 0 && x < 32 && r[y][x] != '.' && r[y][x] != ' ';
}

// Number of separate runs of ink in row y.
int Runs(const Rows& r, int y) {
    int runs = 0;
    // A run is counted at its left end, where ink has no ink before it: "..##.#" gives 2. At x = 0
    // the missing neighbour reads as empty, so a run touching the border counts too.
    for (int x = 0; x < 32; ++x) runs += Ink(r, x, y) && !Ink(r, x - 1, y);
    return runs;
}

// Both ends are inclusive, so columns 4 to 27 are 24 wide. The starting values mark a row without
// ink, which has width 0.
struct Span {
    int left = 32, right = -1;
    int Width() const { return right < left ? 0 : right - left + 1; }
};
Span RowSpan(const Rows& r, int y) {
    Span s;
    // Columns are visited from left to right, so the last ink seen sets the right end. Gaps
    // between the ends are part of the width.
    for (int x = 0; x < 32; ++x)
        if (Ink(r, x, y)) {
            s.left = std::min(s.left, x);
            s.right = x;
        }
    return s;
}

class PieceBitmaps : public UiTest {
  protected:
    // Owns the rows that Body, Mask and Outline return references to, so those stay valid for the
    // whole test.
    ResourceTables tables = brisane::ChessResources();
    const Rows& Body(const PieceCase& p) { return BitmapRows(tables, p.kind); }
    const Rows& Mask(const PieceCase& p) { return BitmapRows(tables, p.kind + 6); }
    const Rows& Outline(const PieceCase& p) { return BitmapRows(tables, p.kind + 12); }
};

TEST_F(PieceBitmaps, EighteenBitmapsOf32By32WithTheFiguresStandingOnRow29) {
    for (int id = 1; id <= 18; ++id) {
        SCOPED_TRACE(id);
        const Rows& r = BitmapRows(tables, id);
        // Fatal, because the row checks below index up to row 31.
        ASSERT_EQ(r.size(), 32u);
        for (const std::string& row : r) EXPECT_EQ(row.size(), 32u);
        EXPECT_EQ(RowSpan(r, 30).Width(), 0) << "row 30 must stay empty";
        EXPECT_EQ(RowSpan(r, 31).Width(), 0) << "row 31 must stay empty";
        // The same id must also load through LoadBitmap, which is how DrawPiece gets its pictures;
        // the checks above read the tables directly.
        EXPECT_NE(LoadBitmap(headless::Instance(), id), nullptr);
    }
    for (const PieceCase& p : PIECES) {
        SCOPED_TRACE(p.name);
        EXPECT_GT(RowSpan(Mask(p), 29).Width(), 0) << "the figure stands on row 29";
    }
}

TEST_F(PieceBitmaps, BodyAndOutlineMakeTheMaskAndTheOpeningsLieInside) {
    for (const PieceCase& p : PIECES) {
        SCOPED_TRACE(p.name);
        const Rows &body = Body(p), &mask = Mask(p), &outline = Outline(p);
        int openings = 0, bare_body = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Each pixel should be one of four things: outside the mask, body, outline, or an
                // opening, which is in the mask but in neither of the others.
                const bool b = Ink(body, x, y), m = Ink(mask, x, y), o = Ink(outline, x, y);
                EXPECT_FALSE(b && o) << "body and outline overlap at " << x << "," << y;
                EXPECT_FALSE((b || o) && !m) << "outside the mask at " << x << "," << y;
                // An edge pixel is mask ink with an empty neighbour above, below, left or right;
                // diagonals do not count. Ink on the bitmap's own border is an edge as well,
                // because Ink reports empty beyond it.
                const bool at_edge = m && (!Ink(mask, x - 1, y) || !Ink(mask, x + 1, y) ||
                                           !Ink(mask, x, y - 1) || !Ink(mask, x, y + 1));
                bare_body += at_edge && !o;  // the contour must close the silhouette
                if (m && !b && !o) {
                    ++openings;
                    EXPECT_FALSE(at_edge) << "opening on the edge at " << x << "," << y;
                }
            }
        EXPECT_EQ(bare_body, 0) << "silhouette pixels without contour";
        // Checked both ways: a piece listed with openings needs at least one such pixel, and a
        // piece listed without them must have none.
        EXPECT_EQ(openings > 0, p.openings) << openings << " opening pixels";
    }
}

TEST_F(PieceBitmaps, BaseWidthsSymmetryAndTheShapesOfTheSet) {
    for (const PieceCase& p : PIECES) {
        SCOPED_TRACE(p.name);
        const Rows &mask = Mask(p), &outline = Outline(p);
        const Span base = RowSpan(mask, 29);
        EXPECT_EQ(base.Width(), p.base_width);
        for (int y = 0; y < 32; ++y) {
            const Span row = RowSpan(mask, y);
            if (row.Width() == 0) continue;
            // Columns 0 and 31 stay empty, which leaves two clear pixels between figures whose
            // bitmaps stand side by side.
            EXPECT_GE(row.left, 1) << "neighbours on the narrow back row would touch";
            EXPECT_LE(row.right, 30) << "neighbours on the narrow back row would touch";
        }
        if (p.symmetric) {
            int asymmetric = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Mirrors about the middle of the base, not of the bitmap. A base on columns 4
                    // to 26 sums to 30, so column 4 pairs with 26 and 15 with itself; column 31
                    // would pair with -1, which reads as empty, so ink there counts as asymmetric.
                    const int mx = base.left + base.right - x;
                    asymmetric += Ink(mask, x, y) != Ink(mask, mx, y);
                    asymmetric += Ink(outline, x, y) != Ink(outline, mx, y);
                }
            EXPECT_EQ(asymmetric, 0);
        }
        int prongs = 0;
        // Takes the largest count of any one row in the upper half, not a total, so one row
        // showing the rook's four battlements apart is enough for its 4.
        for (int y = 0; y < 16; ++y) prongs = std::max(prongs, Runs(mask, y));
        EXPECT_EQ(prongs, p.most_prongs) << "separate parts in the upper rows";
    }
    // The rook's tower is 16 pixels wide between its battlements and its base.
    const Rows& rook = Mask(PIECES[3]);
    for (int y = 12; y <= 21; ++y) EXPECT_EQ(RowSpan(rook, y).Width(), 16) << "rook row " << y;
}

// The three blits of one piece as the board does them: the mask cuts a black silhouette, the
// body takes the brush of the piece's colour, the outline the black brush.
void DrawPiece(HDC dc, int x, int y, int kind, COLORREF color) {
    const HINSTANCE inst = headless::Instance();
    const HBITMAP body = LoadBitmap(inst, kind), mask = LoadBitmap(inst, kind + 6),
                  outline = LoadBitmap(inst, kind + 12);
    // A monochrome bitmap blitted to a colour DC takes the destination's text and background
    // colours. With black and white the AND below blackens the silhouette and leaves the square
    // around it as it was.
    SetTextColor(dc, BLACK);
    SetBkColor(dc, RGB(255, 255, 255));
    const HGDIOBJ old_brush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old_bitmap = SelectObject(memory, mask);
    // The mask must go first: done after the body, it would turn the body black again. Openings
    // get their black from this step alone, as neither later blit covers them.
    BitBlt(dc, x, y, 32, 32, memory, 0, 0, SRCAND);
    const HBRUSH brush = CreateSolidBrush(color);
    // The body's colour comes from the brush selected in dc, so it has to be in place before the
    // blit.
    SelectObject(dc, brush);
    SelectObject(memory, body);
    BitBlt(dc, x, y, 32, 32, memory, 0, 0, 0xB8);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(memory, outline);
    BitBlt(dc, x, y, 32, 32, memory, 0, 0, 0xB8);
    // GDI objects must not be deleted while selected into a DC, so the old ones go back before the
    // brush, the memory DC and the three bitmaps are released.
    SelectObject(memory, old_bitmap);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(brush);
    DeleteDC(memory);
    DeleteObject(body);
    DeleteObject(mask);
    DeleteObject(outline);
}

HWND SheetWindow(int width, int height) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "PieceSheet";
    RegisterClass(&wc);
    const int f = GetSystemMetrics(SM_CXFRAME);
    // The size passed is the outer one: the wanted client area plus a frame on each side and the
    // caption above, so that drawing at client coordinates up to width and height fits.
    HWND h = CreateWindow("PieceSheet", "Pieces", WS_OVERLAPPEDWINDOW, 0, 0, width + 2 * f,
                          height + 2 * f + GetSystemMetrics(SM_CYCAPTION), nullptr, nullptr,
                          headless::Instance(), nullptr);
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    return h;
}

void FillSquare(HDC dc, int x, int y, int w, int h, COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    // The right and bottom edges are exclusive for FillRect: a square at x = 32 of width 32 ends
    // before 64, where the next one begins.
    const RECT r{x, y, x + w, y + h};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

TEST_F(PieceBitmaps, TheThreeBlitsGiveBackTheDrawingOnEverySquareInBothColours) {
    struct Look {
        COLORREF piece, square;
    };
    constexpr Look LOOKS[] = {{WHITE_PIECE, DARK_SQUARE},
                              {WHITE_PIECE, LIGHT_SQUARE},
                              {RED_PIECE, DARK_SQUARE},
                              {RED_PIECE, LIGHT_SQUARE}};
    HWND h = SheetWindow(4 * 32, 6 * 32);
    Drain();
    // The drawing goes straight to the window and not through a paint handler, so a later repaint
    // would erase it. No messages are handled between here and the last GetPixel.
    HDC dc = GetDC(h);
    for (const PieceCase& p : PIECES)
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(p.name) + " look " + std::to_string(i));
            // One column per look and one row per kind: the knight in the last look is drawn at
            // 96, 32.
            const int x0 = 32 * i, y0 = 32 * (p.kind - 1);
            FillSquare(dc, x0, y0, 32, 32, LOOKS[i].square);
            DrawPiece(dc, x0, y0, p.kind, LOOKS[i].piece);
            int wrong = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // The expected picture comes from the rows alone: the square outside the mask,
                    // the piece's colour on the body, and black for what remains, outline and
                    // openings alike.
                    const COLORREF want = !Ink(Mask(p), x, y)  ? LOOKS[i].square
                                          : Ink(Body(p), x, y) ? LOOKS[i].piece
                                                               : BLACK;
                    wrong += GetPixel(dc, x0 + x, y0 + y) != want;
                }
            EXPECT_EQ(wrong, 0);
        }
    ReleaseDC(h, dc);
}

TEST_F(PieceBitmaps, TheIconIsAFramedBoardWithBluePiecesAboveAndRedBelow) {
    ASSERT_EQ(tables.icons.size(), 1u);
    const IconResource& icon = tables.icons[0];
    EXPECT_TRUE(icon.id.Matches(ResId("CHESS")));
    // Asked for as "Chess" while the table says "CHESS": resource names are matched without regard
    // to case.
    EXPECT_NE(LoadIcon(headless::Instance(), "Chess"), nullptr);
    // Looks a pixel's character up in the icon's palette. A character that is not there fails the
    // test and returns a colour that matches none of those expected.
    auto color = [&](int x, int y) {
        for (const auto& [ch, c] : icon.palette)
            if (ch == icon.rows[y][x]) return c;
        ADD_FAILURE() << "transparent pixel at " << x << "," << y;
        return RGB(1, 2, 3);
    };
    ASSERT_EQ(icon.rows.size(), 32u);
    for (const std::string& row : icon.rows) ASSERT_EQ(row.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(color(i, 0), BLACK);
        EXPECT_EQ(color(i, 31), BLACK);
        EXPECT_EQ(color(0, i), BLACK);
        EXPECT_EQ(color(31, i), BLACK);
    }
    constexpr COLORREF GREEN = RGB(0, 128, 0), WHITE = RGB(255, 255, 255);
    constexpr COLORREF BLUE = RGB(0, 0, 128), RED = RGB(128, 0, 0);
    // Six cells of 5 pixels and a frame of 1 on each side make up the 32; the last cell covers
    // pixels 26 to 30.
    for (int cy = 0; cy < 6; ++cy)
        for (int cx = 0; cx < 6; ++cx) {
            SCOPED_TRACE("cell " + std::to_string(cx) + "," + std::to_string(cy));
            const COLORREF cell = (cx + cy) % 2 ? GREEN : WHITE;
            // The two middle rows have no ink of their own: with ink equal to the cell colour,
            // figure stays 0 and any stray pixel is counted in other.
            const COLORREF ink = cy < 2 ? BLUE : cy >= 4 ? RED : cell;
            int figure = 0, other = 0;
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) {
                    const COLORREF c = color(1 + 5 * cx + x, 1 + 5 * cy + y);
                    figure += c == ink && c != cell;
                    other += c != ink && c != cell;
                }
            EXPECT_EQ(color(1 + 5 * cx, 1 + 5 * cy), cell) << "the cell's corner";
            EXPECT_EQ(other, 0);
            EXPECT_EQ(figure > 0, cy < 2 || cy >= 4);
        }
}

// The preview: the catalogue (each piece white and red on a dark and a light square), the
// opening position on the board in perspective as the game lays it out, and the icon.
TEST_F(PieceBitmaps, PreviewSheet) {
    const char* path = std::getenv("BRISANE_PIECE_SHEET");
    if (!path) GTEST_SKIP() << "set BRISANE_PIECE_SHEET to a PNG path to get the sheet";
    // The board starts at x = 184, right of four 40-pixel columns with margins of 8 and 16, which
    // makes the client area 640 by 303.
    constexpr int CELL_W = 40, BOARD_X = 8 + 4 * CELL_W + 16, BOARD_Y = 8;
    HWND h = SheetWindow(BOARD_X + 448 + 8, BOARD_Y + 287 + 8);
    Drain();
    HDC dc = GetDC(h);
    constexpr COLORREF LOOK_PIECE[4] = {WHITE_PIECE, WHITE_PIECE, RED_PIECE, RED_PIECE};
    constexpr COLORREF LOOK_SQUARE[4] = {DARK_SQUARE, LIGHT_SQUARE, DARK_SQUARE, LIGHT_SQUARE};
    for (const PieceCase& p : PIECES)
        for (int i = 0; i < 4; ++i) {
            const int x = 8 + CELL_W * i, y = 8 + 32 * (p.kind - 1);
            FillSquare(dc, x, y, CELL_W, 32, LOOK_SQUARE[i]);
            // Centres the 32-pixel bitmap in the wider cell, 4 pixels in from each side.
            DrawPiece(dc, x + (CELL_W - 32) / 2, y, p.kind, LOOK_PIECE[i]);
        }
    DrawIcon(dc, 8, 8 + 6 * 32 + 16, LoadIcon(headless::Instance(), "Chess"));

    // The board: squares in perspective, dark square at the front left, pieces centred.
    auto corner = [](int a, int b) {
        // a counts the lines between files and b those between ranks, from 0 to 8. A square is 2 *
        // (24 - b) wide, 48 at the front edge and 32 at the back, and each line starts 8 pixels
        // further in, which keeps the board centred about one vertical axis.
        return POINT{BOARD_X + 32 + 8 * b + 2 * a * (24 - b), BOARD_Y + 266 - 32 * b};
    };
    const HBRUSH dark = CreateSolidBrush(DARK_SQUARE), light = CreateSolidBrush(LIGHT_SQUARE);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // Piece kinds from the left file to the right, used for both sides, so queen faces queen and
    // king faces king.
    constexpr int BACK_RANK[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const POINT q[4] = {corner(c, r), corner(c + 1, r), corner(c + 1, r + 1),
                                corner(c, r + 1)};
            SelectObject(dc, (c + r) % 2 ? light : dark);
            Polygon(dc, q, 4);
        }
    for (int c = 0; c < 8; ++c) {
        const POINT a = corner(c, 0), b = corner(c + 1, 0);
        // The board's front side: a strip 8 pixels high below the first rank, each piece of it in
        // the colour of the square above.
        const POINT edge[4] = {a, b, {b.x, b.y + 8}, {a.x, a.y + 8}};
        SelectObject(dc, c % 2 ? light : dark);
        Polygon(dc, edge, 4);
    }
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const int kind = r == 0 || r == 7 ? BACK_RANK[c] : r == 1 || r == 6 ? 1 : 0;
            if (!kind) continue;
            const POINT q[4] = {corner(c, r), corner(c + 1, r), corner(c + 1, r + 1),
                                corner(c, r + 1)};
            // The middle of the four corners less half a bitmap. For the front left square the
            // corners' x are 216, 264, 270 and 224, which average 243, so the piece is drawn from
            // 227.
            const int x = (q[0].x + q[1].x + q[2].x + q[3].x) / 4 - 16;
            const int y = (q[0].y + q[2].y) / 2 - 16;
            DrawPiece(dc, x, y, kind, r < 2 ? WHITE_PIECE : RED_PIECE);
        }
    // One of the two board brushes is still selected at this point; a stock brush replaces it so
    // that both can be deleted.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(dark);
    DeleteObject(light);
    ReleaseDC(h, dc);
    ASSERT_TRUE(headless::WritePng(h, path)) << path;
}

}  // namespace
