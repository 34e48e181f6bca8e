// The perspective board: geometry, drawing from the shown board, hit testing, the highlight of
// the selected square, and repainting only what a move changed.
#include "ui/board.h"

#include <algorithm>
#include <cassert>

#include "state/engine.h"
#include "ui/board_marks.h"
#include "ui/resources.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane {

// Geometry ---------------------------------------------------------------------------------------
// Each row line moves 8 pixels in on both sides, so squares shrink from 48 pixels wide at the
// front to 32 at the back; the board is symmetric about x = 224.
POINT BoardPoint(int a, int b) {
    assert(a >= 0 && a <= 8 && b >= 0 && b <= 8);
    return POINT{32 + 8 * b + 2 * a * (24 - b), BOARD_FRONT_Y - ROW_HEIGHT * b};
}

std::array<POINT, 4> SquareQuad(int c, int r) {
    assert(c >= 0 && c < 8 && r >= 0 && r < 8);
    return {BoardPoint(c, r), BoardPoint(c + 1, r), BoardPoint(c + 1, r + 1), BoardPoint(c, r + 1)};
}

// The image is centred on the quadrilateral and fills the row's height exactly.
POINT PieceOrigin(int c, int r) {
    const std::array<POINT, 4> q = SquareQuad(c, r);
    const int x = (q[0].x + q[1].x + q[2].x + q[3].x) / 4;
    const int y = (BoardPoint(c, r).y + BoardPoint(c + 1, r + 1).y) / 2;
    return POINT{x - 16, y - 16};
}

// The display position of board square s.
static void DisplayPosition(int s, int* c, int* r) {
    assert(s >= 0 && s < 64);
    *c = s % 8;
    *r = s / 8;
    if (GameEngine().reverse_board) {
        *c = 7 - *c;
        *r = 7 - *r;
    }
}

// The part of the window being repainted: drawing skips what lies wholly outside it (a move
// repaints two squares, and the rest of the board need not be drawn clipped away).
static RECT paint_bounds{-32768, -32768, 32767, 32767};

static bool Touches(int left, int top, int right, int bottom) {
    return left < paint_bounds.right && right > paint_bounds.left && top < paint_bounds.bottom &&
           bottom > paint_bounds.top;
}

static bool QuadTouches(const std::array<POINT, 4>& q) {
    // Outlines reach one pixel beyond the corners.
    return Touches(std::min(q[0].x, q[3].x) - 1, q[2].y - 1, std::max(q[1].x, q[2].x) + 2,
                   q[0].y + 2);
}

static HRGN SquareRegion(int c, int r) {
    const std::array<POINT, 4> q = SquareQuad(c, r);
    return CreatePolygonRgn(q.data(), 4, WINDING);
}

// Resources of the board -----------------------------------------------------------------------
void LoadPieceImages() {
    for (int k = PAWN; k <= KING; ++k) {
        ui.piece_images[k].body = LoadBitmap(ui.app_instance, k);
        ui.piece_images[k].mask = LoadBitmap(ui.app_instance, k + PIECE_MASK_BITMAPS);
        ui.piece_images[k].outline = LoadBitmap(ui.app_instance, k + PIECE_OUTLINE_BITMAPS);
    }
}

void CreateColumnRegions() {
    for (int c = 0; c < 8; ++c) {
        const POINT strip[4] = {BoardPoint(c, 0), BoardPoint(c, 8), BoardPoint(c + 1, 8),
                                BoardPoint(c + 1, 0)};
        ui.column_regions[c] = CreatePolygonRgn(strip, 4, WINDING);
    }
    ui.board_height = BoardPoint(0, 0).y - BoardPoint(0, 8).y;
}

void DeleteColumnRegions() {
    for (HRGN& region : ui.column_regions) {
        if (region) DeleteObject(region);
        region = nullptr;
    }
}

// Drawing -----------------------------------------------------------------------------------------
void PaintBoard(HWND hwnd) {
    // Make the whole selected square part of the repaint, so that the inversion redrawn at the
    // end cannot leave part of it inverted twice. (The square's own quadrilateral: a 48-pixel
    // box from its front-left corner misses part of the squares near the front left and on the
    // right.)
    if (ui.selected_square != -1) {
        HRGN region = SquareRegion(ui.selected_square % 8, ui.selected_square / 8);
        InvalidateRgn(hwnd, region, FALSE);
        DeleteObject(region);
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    paint_bounds = ps.rcPaint;
    const bool reverse = GameEngine().reverse_board;
    DrawBoard(dc, reverse, ui.black_square_color, ui.white_square_color);
    if (ui.show_coordinates) DrawCoordinates(dc, reverse, ui.background_color, ui.text_color);
    // A position of the game being viewed instead of the live one; a piece being dragged leaves
    // its square empty and is drawn where the pointer is.
    std::array<PieceKind, 64> kinds = ui.viewing >= 0 ? ui.view_piece_on : ui.shown_piece_on;
    std::array<Side, 64> sides = ui.viewing >= 0 ? ui.view_side_on : ui.shown_side_on;
    const int dragged = DraggedBoardSquare();
    if (dragged >= 0) sides[dragged] = NEUTRAL;
    DrawPieces(dc, reverse, kinds.data(), sides.data(), ui.black_piece_color, ui.white_piece_color);
    DrawMarks(dc, reverse);
    if (dragged >= 0 && kinds[dragged] >= PAWN && kinds[dragged] <= KING) {
        const POINT origin{ui.drag_point.x - 16, ui.drag_point.y - 16};
        if (Touches(origin.x, origin.y, origin.x + 32, origin.y + 32))
            DrawPieceImage(
                dc, origin, ui.piece_images[kinds[dragged]],
                ui.shown_side_on[dragged] == BLACK ? ui.black_piece_color : ui.white_piece_color);
    }
    EndPaint(hwnd, &ps);
    paint_bounds = RECT{-32768, -32768, 32767, 32767};
    // The repaint drew the square plain; invert it again.
    if (ui.selected_square != -1) HighlightSquare(hwnd, ui.selected_square);
}

void DrawBoard(HDC dc, bool reverse, COLORREF dark_color, COLORREF light_color) {
    // Brushes, pen and fill mode of the board; the previous ones are put back at the end.
    HBRUSH dark = CreateSolidBrush(dark_color);
    HBRUSH light = CreateSolidBrush(light_color);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ old_brush = SelectObject(dc, dark);
    const int old_mode = SetPolyFillMode(dc, WINDING);

    // The squares: dark where column and row add up to an even number, so the front-left square
    // is dark in both orientations.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const int c = reverse ? 7 - j : j;
            const int r = reverse ? 7 - i : i;
            const std::array<POINT, 4> q = SquareQuad(c, r);
            if (!QuadTouches(q)) continue;
            SelectObject(dc, (i + j) % 2 == 0 ? dark : light);
            Polygon(dc, q.data(), 4);
        }

    // The front edge under row 0, each part in the colour of the square above it.
    for (int c = 0; c < 8; ++c) {
        const POINT left = BoardPoint(c, 0), right = BoardPoint(c + 1, 0);
        const POINT edge[4] = {
            left, right, {right.x, right.y + FRONT_EDGE}, {left.x, left.y + FRONT_EDGE}};
        SelectObject(dc, c % 2 == 0 ? dark : light);
        Polygon(dc, edge, 4);
    }

    SetPolyFillMode(dc, old_mode);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(dark);
    DeleteObject(light);
}

void DrawCoordinates(HDC dc, bool reverse, COLORREF back_color, COLORREF text_color) {
    HFONT font = CreateFont(13, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | FIXED_PITCH, "Helv");
    HGDIOBJ old_font = SelectObject(dc, font);
    const COLORREF old_back = SetBkColor(dc, back_color);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_text = SetTextColor(dc, text_color);

    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    const int w = tm.tmMaxCharWidth, h = tm.tmHeight;
    const char* ranks = reverse ? "87654321" : "12345678";
    const char* files = reverse ? "hgfedcba" : "abcdefgh";
    for (int i = 0; i < 8; ++i) {
        // The rank digit left of the board, centred on row i.
        POINT p = BoardPoint(0, i);
        TextOut(dc, p.x - w, p.y - h / 2 - 16, ranks + i, 1);
        // The file letter under the front edge, centred on column i.
        p = BoardPoint(i, 0);
        TextOut(dc, p.x - w / 2 + 24, p.y + 8, files + i, 1);
    }

    SelectObject(dc, old_font);
    DeleteObject(font);
    SetBkColor(dc, old_back);
    SetBkMode(dc, old_mode);
    SetTextColor(dc, old_text);
}

void DrawPieces(HDC dc, bool reverse, const PieceKind* kinds, const Side* sides,
                COLORREF black_color, COLORREF white_color) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const int s = i * 8 + j;
            if (sides[s] == NEUTRAL || kinds[s] < PAWN || kinds[s] > KING) continue;
            const COLORREF color = sides[s] == BLACK ? black_color : white_color;
            const int c = reverse ? 7 - j : j;
            const int r = reverse ? 7 - i : i;
            const POINT origin = PieceOrigin(c, r);
            if (!Touches(origin.x, origin.y, origin.x + 32, origin.y + 32)) continue;
            DrawPieceImage(dc, origin, ui.piece_images[kinds[s]], color);
        }
}

// Three blits: the silhouette turns black, the body takes the piece colour, the lines go back
// to black. The mono sources rely on the paint DC's black text and white background colours.
void DrawPieceImage(HDC dc, POINT origin, const PieceImages& images, COLORREF color) {
    constexpr DWORD BRUSH_WHERE_SOURCE_IS_0 = 0xB8;
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HDC memory = CreateCompatibleDC(dc);

    HGDIOBJ old_bitmap = SelectObject(memory, images.mask);
    BitBlt(dc, origin.x, origin.y, 32, 32, memory, 0, 0, SRCAND);

    HBRUSH piece_brush = CreateSolidBrush(color);
    SelectObject(dc, piece_brush);
    SelectObject(memory, images.body);
    BitBlt(dc, origin.x, origin.y, 32, 32, memory, 0, 0, BRUSH_WHERE_SOURCE_IS_0);

    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(memory, images.outline);
    BitBlt(dc, origin.x, origin.y, 32, 32, memory, 0, 0, BRUSH_WHERE_SOURCE_IS_0);

    SelectObject(memory, old_bitmap);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(piece_brush);
    if (!DeleteDC(memory)) MessageBeep(0);
}

int DraggedBoardSquare() {
    if (ui.drag_square < 0 || !ui.drag_moved) return -1;
    return GameEngine().reverse_board ? 63 - ui.drag_square : ui.drag_square;
}

void NoteGameChanged(HWND hwnd) {
    if (ui.game_change_posted) return;
    ui.game_change_posted = true;
    PostMessage(hwnd, MSG_GAME_CHANGED, 0, 0);
}

// Hit testing -------------------------------------------------------------------------------------
// A point exactly on the line between two strips counts for the left one.
static bool OnRightBorder(int c, int x, int y) {
    const POINT front = BoardPoint(c + 1, 0), back = BoardPoint(c + 1, 8);
    if (y > front.y || y < back.y) return false;
    return (x - front.x) * (back.y - front.y) == (y - front.y) * (back.x - front.x);
}

int ColumnAtPoint(int x, int y) {
    for (int c = 0; c < 8; ++c) {
        if (c < 7 && OnRightBorder(c, x, y)) return c;
        if (ui.column_regions[c] && PtInRegion(ui.column_regions[c], x, y)) return c;
    }
    return -1;
}

int SquareAtPoint(int x, int y) {
    const int c = ColumnAtPoint(x, y);
    if (c == -1) return -1;
    if (y >= BOARD_FRONT_Y || y < BOARD_FRONT_Y - ui.board_height) return -1;
    const int row = 7 - (y - BOARD_BACK_Y) / ROW_HEIGHT;
    assert(row >= 0 && row < 8);
    return row * 8 + c;
}

// The highlight: the square's quadrilateral inverted directly on the screen; a second inversion
// restores it.
static void InvertSquare(HWND hwnd, int d) {
    assert(d >= 0 && d < 64);
    HRGN region = SquareRegion(d % 8, d / 8);
    HDC dc = GetDC(hwnd);
    InvertRgn(dc, region);
    ReleaseDC(hwnd, dc);
    DeleteObject(region);
}

void HighlightSquare(HWND hwnd, int d) {
    InvertSquare(hwnd, d);
    ui.highlighted_square = static_cast<int16_t>(d);
}

void ClearHighlight(HWND hwnd, int d) {
    if (ui.highlighted_square == -1) return;
    InvertSquare(hwnd, d);
    ui.highlighted_square = -1;
}

// Repainting after a change -----------------------------------------------------------------------
void InvalidateBoardSquare(HWND hwnd, int s) {
    if (s < 0 || s > 63) return;
    int c, r;
    DisplayPosition(s, &c, &r);
    HRGN region = SquareRegion(c, r);
    InvalidateRgn(hwnd, region, FALSE);
    DeleteObject(region);
}

void InvalidateMoveSquares(HWND hwnd, int from, int to, Redraw redraw, uint16_t move_flags) {
    if (redraw == Redraw::WholeBoard) {
        InvalidateRect(hwnd, nullptr, TRUE);
        return;
    }
    InvalidateBoardSquare(hwnd, from);
    InvalidateBoardSquare(hwnd, to);
    if (move_flags & FLAG_CASTLE) {
        // The rook's two squares.
        const RookMove rook = CastlingRookMove(from, to);
        InvalidateBoardSquare(hwnd, rook.from);
        InvalidateBoardSquare(hwnd, rook.to);
    } else if (move_flags & FLAG_EN_PASSANT) {
        // One of these held the captured pawn.
        InvalidateBoardSquare(hwnd, to - 8);
        InvalidateBoardSquare(hwnd, to + 8);
    }
}

void UpdateBoardDisplay(HWND hwnd, int from, int to, Redraw redraw, uint16_t move_flags) {
    const Engine& e = GameEngine();
    ui.shown_side_on = e.side_on;
    ui.shown_piece_on = e.piece_on;
    if (!hwnd) return;
    InvalidateMoveSquares(hwnd, from, to, redraw, move_flags);
    NoteShownMarks(hwnd);
    NoteGameChanged(hwnd);
    if (redraw == Redraw::WholeBoard) ShowComputerSide();
    // Painted at once, also in the middle of a search.
    UpdateWindow(hwnd);
}

}  // namespace brisane
