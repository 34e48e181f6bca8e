// Software GDI: polygon fill and regions agree pixel for pixel, neighbours tile exactly,
// inversion undoes itself, blits follow the raster operations and the colour rules.
#include <cmath>

#include "tests/platform/fixture.h"

namespace {

// Independent reference: non-zero winding or even-odd of the pixel centre, in doubles.
bool CentreInside(const std::vector<POINT>& p, int x, int y, int mode) {
    // Corners have whole coordinates, so a centre at y + 0.5 is never level with a corner and no
    // crossing is counted twice.
    const double cx = x + 0.5, cy = y + 0.5;
    int wind = 0, crossings = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const POINT a = p[i], b = p[(i + 1) % p.size()];
        // Skips edges that lie wholly above or below the centre's row. Horizontal ones are skipped
        // too, so the division below never has a zero divisor.
        if ((a.y <= cy) == (b.y <= cy)) continue;
        // Where the edge meets the row: for (70,70) to (90,140) at y = 105.5 this is 70 + 35.5 *
        // 20 / 70, about 80.14.
        const double xc = a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y);
        // Just crossings to the left count. One exactly on the centre counts as left, so a shared
        // edge gives the pixel to the shape on its right and not to both.
        if (xc <= cx) {
            ++crossings;
            // Downward edges add one and upward edges take one away. A centre enclosed twice in
            // the same direction ends at 2 or -2: inside for WINDING, outside for ALTERNATE.
            wind += a.y < b.y ? 1 : -1;
        }
    }
    return mode == WINDING ? wind != 0 : (crossings % 2) == 1;
}

// Corner of a board seen in perspective, a counting across and b away from the viewer. Row 0 runs
// from x = 32 to 416 at y = 266, row 8 from 96 to 352 at y = 10. For a fixed a, x changes evenly
// with b, so the corners of a column line are on one straight line.
POINT BoardPoint(int a, int b) {
    return POINT{32 + 8 * b + 2 * a * (24 - b), 266 - 32 * b};
}

struct PolyCase {
    const char* name;
    std::vector<POINT> points;
    int mode;
};

class Gdi : public PlatformTest {};

TEST_F(Gdi, PolygonFillCoversExactlyThePixelsWhoseCentresAreInside) {
    // The two star cases share their points and differ in mode alone: the middle is enclosed
    // twice, so WINDING fills it and ALTERNATE leaves it empty.
    const std::vector<PolyCase> cases = {
        {"rectangle", {{10, 10}, {60, 10}, {60, 40}, {10, 40}}, WINDING},
        {"front square",
         {BoardPoint(0, 0), BoardPoint(1, 0), BoardPoint(1, 1), BoardPoint(0, 1)},
         WINDING},
        {"skewed", {{5, 90}, {70, 70}, {90, 140}, {20, 120}}, WINDING},
        {"concave", {{100, 10}, {180, 40}, {120, 50}, {170, 90}}, WINDING},
        {"star winding", {{150, 100}, {170, 190}, {100, 130}, {195, 130}, {125, 190}}, WINDING},
        {"star alternate", {{150, 100}, {170, 190}, {100, 130}, {195, 130}, {125, 190}}, ALTERNATE},
    };
    HWND h = MakeWindow(200, 200);
    HDC dc = GetDC(h);
    // Without an outline just the fill is measured; a pen would also colour pixels whose centres
    // are outside.
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    for (const PolyCase& c : cases) {
        SCOPED_TRACE(c.name);
        RECT all{0, 0, 200, 200};
        // Wipes the previous shape, whose black pixels would otherwise count as wrong for this
        // one.
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        SetPolyFillMode(dc, c.mode);
        Polygon(dc, c.points.data(), static_cast<int>(c.points.size()));
        HRGN rgn = CreatePolygonRgn(c.points.data(), static_cast<int>(c.points.size()), c.mode);
        int wrong = 0, region_wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool want = CentreInside(c.points, x, y, c.mode);
                // Fill and region are each held against the reference, so a fault common to both
                // still shows. Mismatches are summed, since an assertion per pixel would mean
                // 40000 of them.
                wrong += (GetPixel(dc, x, y) == RGB(0, 0, 0)) != want;
                region_wrong += (PtInRegion(rgn, x, y) != 0) != want;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(region_wrong, 0);
        DeleteObject(rgn);
    }
    ReleaseDC(h, dc);
}

TEST_F(Gdi, BoardQuadsTileWithoutGapsOrOverlapAndFillMatchesRegions) {
    HWND h = MakeWindow(460, 300);
    std::vector<HRGN> quads;
    // Stored row by row, so the square in row r and column c has index r * 8 + c. The painting
    // loop below takes the index apart in the same way.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const POINT q[4] = {BoardPoint(c, r), BoardPoint(c + 1, r), BoardPoint(c + 1, r + 1),
                                BoardPoint(c, r + 1)};
            quads.push_back(CreatePolygonRgn(q, 4, WINDING));
        }
    // The outline uses just the four outer corners. The squares' outer corners are on its straight
    // sides, so it must cover the same pixels as the squares together.
    const POINT outline[4] = {BoardPoint(0, 0), BoardPoint(8, 0), BoardPoint(8, 8),
                              BoardPoint(0, 8)};
    HRGN board = CreatePolygonRgn(outline, 4, WINDING);
    HDC dc = GetDC(h);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(dc, WINDING);
    for (int i = 0; i < 64; ++i) {
        // The colour differs for each square, so a pixel's colour tells which one painted it:
        // square 10 is RGB(40, 225, 7).
        HBRUSH b = CreateSolidBrush(RGB(i * 4, 255 - i * 3, 7));
        HGDIOBJ old = SelectObject(dc, b);
        const int r = i / 8, c = i % 8;
        const POINT q[4] = {BoardPoint(c, r), BoardPoint(c + 1, r), BoardPoint(c + 1, r + 1),
                            BoardPoint(c, r + 1)};
        Polygon(dc, q, 4);
        // The brush is taken out of the DC first, since an object still in use cannot be deleted.
        SelectObject(dc, old);
        DeleteObject(b);
    }
    int gaps = 0, overlaps = 0, mismatches = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 460; ++x) {
            int owner = -1, count = 0;
            // The search goes on after a hit, because a second hit is what reveals an overlap.
            for (int i = 0; i < 64; ++i)
                if (PtInRegion(quads[i], x, y)) {
                    ++count;
                    owner = i;
                }
            overlaps += count > 1;
            gaps += PtInRegion(board, x, y) && count == 0;
            // A pixel in no square must still have the white of the window, so paint spilling over
            // the board's edge counts as a mismatch too.
            const COLORREF want =
                owner < 0 ? RGB(255, 255, 255) : RGB(owner * 4, 255 - owner * 3, 7);
            mismatches += GetPixel(dc, x, y) != want;
        }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(mismatches, 0);
    ReleaseDC(h, dc);
    for (HRGN q : quads) DeleteObject(q);
    DeleteObject(board);
}

// A word longer than the line (a FEN in a message) is broken where it reaches the edge: all of
// it is drawn inside the rectangle, on more than one line.
TEST_F(Gdi, WordBreakBreaksAWordLongerThanTheLine) {
    HWND h = MakeWindow(300, 200);
    HDC dc = GetDC(h);
    // Has no blanks, so a line can be broken only inside the word.
    const char* word = "rnbqkbnr/pppp1ppp/8/4p3";
    auto ink = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 300; ++x) n += GetPixel(dc, x, y) != RGB(255, 255, 255);
        return n;
    };
    // The reference: 300 pixels are meant to hold the word on one line, and its ink is counted
    // before the narrow drawing.
    RECT wide{0, 0, 300, 20};
    DrawText(dc, word, -1, &wide, DT_WORDBREAK | DT_NOPREFIX);
    const int whole = ink(0, 20);
    ASSERT_GT(whole, 0);
    RECT narrow{0, 40, 60, 200};
    const int height = DrawText(dc, word, -1, &narrow, DT_WORDBREAK | DT_NOPREFIX);
    // The default font is 16 pixels high, so a greater height means more than one line.
    EXPECT_GT(height, 16) << "the word stayed on one line";
    // Equal ink shows that no letter was lost at the edge or drawn twice.
    EXPECT_EQ(ink(40, 200), whole) << "part of the word was cut off at the edge";
    ReleaseDC(h, dc);
}

TEST_F(Gdi, PolygonOutlineWithTheBlackPenTouchesEveryVertex) {
    HWND h = MakeWindow(100, 100);
    HDC dc = GetDC(h);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    const POINT q[4] = {{10, 10}, {80, 20}, {70, 90}, {5, 60}};
    Polygon(dc, q, 4);
    for (const POINT& p : q) EXPECT_EQ(GetPixel(dc, p.x, p.y), RGB(0, 0, 0));
    // A point well inside: the outline must not spread into the white fill.
    EXPECT_EQ(GetPixel(dc, 40, 50), RGB(255, 255, 255));
    ReleaseDC(h, dc);
}

TEST_F(Gdi, InvertRgnTwiceRestoresThePixels) {
    HWND h = MakeWindow(120, 120);
    HDC dc = GetDC(h);
    // A varied pattern, so that a pixel inverted in the wrong place or channel shows. The doubled
    // coordinates reach 238 at most and fit a colour byte.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) SetPixel(dc, x, y, RGB(x * 2, y * 2, (x ^ y) & 0xFF));
    const plat::Framebuffer before = headless::Snapshot(h);
    const POINT q[4] = {{20, 15}, {90, 25}, {100, 100}, {10, 80}};
    HRGN rgn = CreatePolygonRgn(q, 4, WINDING);
    InvertRgn(dc, rgn);
    int changed = 0, wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const COLORREF orig = RGB(x * 2, y * 2, (x ^ y) & 0xFF);
            // Inversion flips all 24 colour bits, so RGB(40, 60, 10) becomes RGB(215, 195, 245),
            // and a second flip gives the first colour back.
            const COLORREF want = PtInRegion(rgn, x, y) ? (orig ^ 0xFFFFFF) : orig;
            changed += PtInRegion(rgn, x, y) != 0;
            wrong += GetPixel(dc, x, y) != want;
        }
    // The shape covers about 5600 pixels. The bound keeps the test from passing with an empty
    // region, where nothing would need to change.
    EXPECT_GT(changed, 3000);
    EXPECT_EQ(wrong, 0);
    InvertRgn(dc, rgn);
    // Compares the whole picture, not just the region, so stray changes elsewhere are caught as
    // well.
    EXPECT_EQ(headless::Snapshot(h).pixels, before.pixels);
    DeleteObject(rgn);
    ReleaseDC(h, dc);
}

struct BlitCase {
    const char* name;
    DWORD rop;
    COLORREF text, bk;
    // Expected pixel from the source bit, the destination pixel and the brush colour.
    COLORREF (*expect)(int bit, COLORREF dest, COLORREF brush, COLORREF text, COLORREF bk);
};

TEST_F(Gdi, MonochromeBlitsFollowRasterOperationsAndColourRules) {
    // A 1 bit of the source stands for the background colour and a 0 bit for the text colour; then
    // the raster operation is applied. With SRCAND and cyan text, a 0 bit over RGB(120, 0, 104)
    // leaves RGB(0, 0, 104). The last two cases must agree: the short code 0xB8 works like the
    // full one.
    const BlitCase cases[] = {
        {"SRCCOPY default colours", SRCCOPY, RGB(0, 0, 0), RGB(255, 255, 255),
         [](int bit, COLORREF, COLORREF, COLORREF, COLORREF) {
             return bit ? RGB(255, 255, 255) : RGB(0, 0, 0);
         }},
        {"SRCCOPY text red, background blue", SRCCOPY, RGB(255, 0, 0), RGB(0, 0, 255),
         [](int bit, COLORREF, COLORREF, COLORREF t, COLORREF b) { return bit ? b : t; }},
        {"SRCAND keeps the destination under 1 bits", SRCAND, RGB(0, 0, 0), RGB(255, 255, 255),
         [](int bit, COLORREF d, COLORREF, COLORREF, COLORREF) { return bit ? d : RGB(0, 0, 0); }},
        {"SRCAND with a cyan text colour", SRCAND, RGB(0, 255, 255), RGB(255, 255, 255),
         [](int bit, COLORREF d, COLORREF, COLORREF t, COLORREF) { return bit ? d : (d & t); }},
        {"0xB8 brush under 0 bits", 0x00B8074A, RGB(0, 0, 0), RGB(255, 255, 255),
         [](int bit, COLORREF d, COLORREF p, COLORREF, COLORREF) { return bit ? d : p; }},
        {"0xB8 as a plain code", 0xB8, RGB(0, 0, 0), RGB(255, 255, 255),
         [](int bit, COLORREF d, COLORREF p, COLORREF, COLORREF) { return bit ? d : p; }},
    };
    // An 8 x 8 source: rows padded to 16 bits, most significant bit first.
    const uint8_t bits[16] = {0xF0, 0, 0x0F, 0, 0xAA, 0, 0x55, 0,
                              0xFF, 0, 0x00, 0, 0x81, 0, 0x3C, 0};
    HWND h = MakeWindow(40, 40);
    HDC dc = GetDC(h);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, bits);
    SelectObject(mem, bm);
    const COLORREF brush_color = RGB(10, 200, 30);
    HBRUSH brush = CreateSolidBrush(brush_color);
    auto dest_at = [](int x, int y) { return RGB(x * 30, y * 30, 100 + x + y); };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the known destination, which the blit of the case before has overwritten.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) SetPixel(dc, 4 + x, 4 + y, dest_at(x, y));
        SetTextColor(dc, c.text);
        SetBkColor(dc, c.bk);
        HGDIOBJ old = SelectObject(dc, brush);
        BitBlt(dc, 4, 4, 8, 8, mem, 0, 0, c.rop);
        SelectObject(dc, old);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Rows take two bytes, so row y starts at bits[2 * y], and x = 0 is the top bit.
                // In row 0, 0xF0 gives 1 for x = 3 and 0 for x = 4.
                const int bit = (bits[2 * y] >> (7 - x)) & 1;
                EXPECT_EQ(GetPixel(dc, 4 + x, 4 + y),
                          c.expect(bit, dest_at(x, y), brush_color, c.text, c.bk))
                    << "at " << x << "," << y;
            }
    }
    // Objects in use stay alive; a DC goes once.
    EXPECT_FALSE(DeleteObject(bm));
    // Deleting the DC releases the bitmap selected into it. That is why deleting the bitmap failed
    // just before and succeeds two lines below.
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_FALSE(DeleteDC(mem));
    EXPECT_TRUE(DeleteObject(bm));
    EXPECT_TRUE(DeleteObject(brush));
    ReleaseDC(h, dc);
}

TEST_F(Gdi, PaintingIsClippedToTheUpdateRegionAndErasesOnlyWhenAsked) {
    std::vector<std::string> seen;
    RECT paint_box{};
    // Must be set before MakeWindow, which copies it. Returning false passes a message on to
    // DefWindowProc, so an erase is noted here and still carried out there.
    handler = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_ERASEBKGND) seen.push_back("erase");
        if (m != WM_PAINT) return false;
        // Noted before BeginPaint, which is what asks for the erase; hence "paint" comes before
        // "erase" in the last check.
        seen.push_back("paint");
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint_box = ps.rcPaint;
        RECT all{0, 0, 100, 100};
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // Fills the whole client area on purpose: just the clipping of the paint DC can keep the
        // red inside the invalid region.
        FillRect(dc, &all, red);
        EndPaint(hwnd, &ps);
        DeleteObject(red);
        return true;
    };
    HWND h = MakeWindow(100, 100);
    // Gets the window's first paint out of the way. The white fill below then hides its red, and
    // the log is cleared.
    Drain();
    HDC dc = GetDC(h);
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    ReleaseDC(h, dc);
    seen.clear();
    const POINT tri[3] = {{10, 10}, {60, 20}, {20, 70}};
    HRGN rgn = CreatePolygonRgn(tri, 3, WINDING);
    // FALSE asks for no erase, so a single "paint" is expected.
    InvalidateRgn(h, rgn, FALSE);
    UpdateWindow(h);
    EXPECT_EQ(seen, (std::vector<std::string>{"paint"}));
    RECT box;
    GetRgnBox(rgn, &box);
    EXPECT_EQ(paint_box.left, box.left);
    EXPECT_EQ(paint_box.bottom, box.bottom);
    dc = GetDC(h);
    int wrong = 0;
    // Checks both directions: red everywhere in the triangle and nowhere outside it, although the
    // update box is larger than the triangle.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            wrong += (GetPixel(dc, x, y) == RGB(255, 0, 0)) != (PtInRegion(rgn, x, y) != 0);
    EXPECT_EQ(wrong, 0);
    ReleaseDC(h, dc);
    seen.clear();
    // A null rectangle means the whole client area, and TRUE asks for the background to be erased.
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_EQ(seen, (std::vector<std::string>{"paint", "erase"}));
    DeleteObject(rgn);
}

TEST_F(Gdi, FontsHaveTheMetricsTheLayoutNeeds) {
    HWND h = MakeWindow(100, 100);
    HDC dc = GetDC(h);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    HFONT helv = CreateFont(13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, FF_SWISS | FIXED_PITCH, "Helv");
    HGDIOBJ old = SelectObject(dc, helv);
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmMaxCharWidth, tm.tmAveCharWidth);  // fixed pitch
    // The low word of the extent is the width. In a fixed-pitch font four characters take exactly
    // four cells.
    EXPECT_EQ(LOWORD(GetTextExtent(dc, "abcd", 4)), 4 * tm.tmAveCharWidth);
    // Opaque text fills its cell with the background colour.
    SetBkColor(dc, RGB(0, 0, 255));
    SetBkMode(dc, OPAQUE);
    TextOut(dc, 10, 10, "1", 1);
    // The cell's top left corner, which the digit itself leaves free, so the background colour
    // shows there. The first pixel after the cell must still be white.
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 10 + tm.tmAveCharWidth, 10), RGB(255, 255, 255));
    // The font has to leave the DC before it is deleted, or the deletion expected to succeed below
    // would be refused.
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(helv));
    ReleaseDC(h, dc);
}

}  // namespace
