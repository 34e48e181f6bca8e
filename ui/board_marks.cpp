// Marks on the board: the last move, the selected piece's targets, the king in check.
#include "ui/board_marks.h"

#include <array>

#include "mechanics/attacks.h"
#include "mechanics/legal.h"
#include "state/engine.h"
#include "state/square_set.h"
#include "ui/board.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// The colours between the black lines (0x00BBGGRR): the last move in amber, check in red, a
// target in azure (apart from the green and grey squares and the red and white pieces).
constexpr COLORREF LAST_MOVE_COLOR = 0x0000C0FF;
constexpr COLORREF CHECK_COLOR = 0x000000FF;
constexpr COLORREF TARGET_COLOR = 0x00FF9020;
// Where a chosen square colour comes near a mark's own, the mark takes its second colour.
constexpr COLORREF LAST_MOVE_SECOND = 0x00FF40C0;  // violet
constexpr COLORREF CHECK_SECOND = 0x00FFFF00;      // cyan
constexpr COLORREF TARGET_SECOND = 0x0000C0FF;     // amber
// The sum of the three channels' differences under which two colours look alike.
constexpr int ALIKE_DISTANCE = 160;

int Distance(COLORREF a, COLORREF b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) {
        const int x = static_cast<int>((a >> shift) & 0xFF),
                  y = static_cast<int>((b >> shift) & 0xFF);
        sum += x > y ? x - y : y - x;
    }
    return sum;
}

// The colour of board square s as drawn: dark where row and column add up to an even number.
COLORREF SquareColor(int s) {
    return (s / 8 + s % 8) % 2 == 0 ? ui.black_square_color : ui.white_square_color;
}

// The mark's colour on square s: its own, or its second where the square is alike.
COLORREF MarkColor(int s, COLORREF own, COLORREF second) {
    return Distance(own, SquareColor(s)) < ALIKE_DISTANCE ? second : own;
}

// The display square of board square s.
int DisplayOf(int s) {
    return GameEngine().reverse_board ? 63 - s : s;
}

void InvalidateSquare(HWND hwnd, int s) {
    if (hwnd && s >= 0 && s < 64) InvalidateBoardSquare(hwnd, s);
}

void InvalidateSet(HWND hwnd, uint64_t set) {
    for (int s : SquaresOf(set)) InvalidateSquare(hwnd, s);
}

// The king of either side that stands attacked on a board, -1 for none.
int KingInCheck(const PieceKind* kinds, const Side* sides) {
    for (Side side : {WHITE, BLACK}) {
        if (!KingAttackedOnBoard(kinds, sides, side)) continue;
        for (int s = 0; s < 64; ++s)
            if (kinds[s] == KING && sides[s] == side) return s;
    }
    return -1;
}

// The corners of display square d moved `inset` pixels inwards.
std::array<POINT, 4> InsetQuad(int d, int inset) {
    std::array<POINT, 4> q = SquareQuad(d % 8, d / 8);
    q[0] = {q[0].x + inset, q[0].y - inset};
    q[1] = {q[1].x - inset, q[1].y - inset};
    q[2] = {q[2].x - inset, q[2].y + inset};
    q[3] = {q[3].x + inset, q[3].y + inset};
    return q;
}

void Outline(HDC dc, const std::array<POINT, 4>& q, HPEN pen) {
    SelectObject(dc, pen);
    Polygon(dc, q.data(), 4);
}

// A frame inside the square: black, two lines of the colour, black.
void FrameSquare(HDC dc, int s, COLORREF color) {
    const int d = DisplayOf(s);
    HPEN black = CreatePen(PS_SOLID, 1, 0);
    HPEN colored = CreatePen(PS_SOLID, 1, color);
    Outline(dc, InsetQuad(d, 1), black);
    Outline(dc, InsetQuad(d, 2), colored);
    Outline(dc, InsetQuad(d, 3), colored);
    Outline(dc, InsetQuad(d, 4), black);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(black);
    DeleteObject(colored);
}

// A target on an empty square: a small diamond of the colour edged in black at the square's
// centre; a target holding a piece (a capture) is framed, so the piece stays whole.
void MarkTarget(HDC dc, int s) {
    if (ui.shown_side_on[s] != NEUTRAL && ui.viewing < 0) {
        FrameSquare(dc, s, MarkColor(s, TARGET_COLOR, TARGET_SECOND));
        return;
    }
    const std::array<POINT, 4> q = SquareQuad(DisplayOf(s) % 8, DisplayOf(s) / 8);
    const int x = (q[0].x + q[1].x + q[2].x + q[3].x) / 4;
    const int y = (q[0].y + q[2].y) / 2;
    const POINT diamond[4] = {{x - 8, y}, {x, y - 6}, {x + 8, y}, {x, y + 6}};
    HBRUSH fill = CreateSolidBrush(MarkColor(s, TARGET_COLOR, TARGET_SECOND));
    HGDIOBJ old_brush = SelectObject(dc, fill);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, diamond, 4);
    SelectObject(dc, old_brush);
    DeleteObject(fill);
}

void SetMarks(HWND hwnd, int from, int to, int check) {
    if (from == ui.mark_from && to == ui.mark_to && check == ui.mark_check) return;
    if (ui.mark_moves) {
        for (int s : {static_cast<int>(ui.mark_from), static_cast<int>(ui.mark_to),
                      static_cast<int>(ui.mark_check), from, to, check})
            InvalidateSquare(hwnd, s);
    }
    ui.mark_from = static_cast<int16_t>(from);
    ui.mark_to = static_cast<int16_t>(to);
    ui.mark_check = static_cast<int16_t>(check);
}

}  // namespace

void NoteShownMarks(HWND hwnd) {
    const Engine& e = GameEngine();
    ui.live_mark_from = ui.live_mark_to = -1;
    if (e.game_count > 0 && e.game_count < GAME_RECORD_SIZE) {
        ui.live_mark_from = static_cast<int16_t>(MoveFrom(e.game_record[e.game_count].move));
        ui.live_mark_to = static_cast<int16_t>(MoveTo(e.game_record[e.game_count].move));
    }
    ui.live_mark_check =
        static_cast<int16_t>(KingInCheck(ui.shown_piece_on.data(), ui.shown_side_on.data()));
    if (ui.viewing < 0) ShowLiveMarks(hwnd);  // a viewed board keeps its own marks
}

void ShowLiveMarks(HWND hwnd) {
    SetMarks(hwnd, ui.live_mark_from, ui.live_mark_to, ui.live_mark_check);
}

void NoteViewedMarks(HWND hwnd, int from, int to, const PieceKind* kinds, const Side* sides) {
    SetMarks(hwnd, from, to, KingInCheck(kinds, sides));
}

void DrawMarks(HDC dc, bool) {
    // A board being set up shows pieces only.
    if (!ui.mark_moves || ui.setup_mode) return;
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int s : {static_cast<int>(ui.mark_from), static_cast<int>(ui.mark_to)})
        if (s >= 0 && s < 64) FrameSquare(dc, s, MarkColor(s, LAST_MOVE_COLOR, LAST_MOVE_SECOND));
    if (ui.mark_check >= 0 && ui.mark_check < 64)
        FrameSquare(dc, ui.mark_check, MarkColor(ui.mark_check, CHECK_COLOR, CHECK_SECOND));
    for (int s : SquaresOf(ui.mark_targets)) {
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        MarkTarget(dc, s);
    }
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

uint64_t TargetsOfSquare(int d) {
    const Engine& e = GameEngine();
    if (d < 0 || d > 63 || e.game_over || ui.setup_mode || ui.viewing >= 0) return 0;
    // The scratch engine stands at the end of the game as last listed: the live position. The
    // engine's own move lists are left alone (thinking kept for the user's move lives there).
    if (!ui.game_moves_valid || !ui.scratch) return 0;
    const int from = e.reverse_board ? 63 - d : d;
    const Side side = ui.game_moves.side_to_move;
    if (ui.scratch->side_on[from] != side) return 0;
    uint64_t targets = 0;
    for (const TreeEntry& m : LegalMoves(*ui.scratch, side))
        if (m.from == from) targets |= SquareBit(m.to);
    return targets;
}

void ShowTargets(HWND hwnd, int d) {
    // While a selection runs, or before the list has followed the last change, the targets
    // wait for the main loop.
    if (d >= 0 && (ui.selections_running > 0 || ui.game_change_posted)) {
        PostMessage(hwnd, MSG_SHOW_TARGETS, static_cast<WPARAM>(d), 0);
        return;
    }
    const uint64_t targets = ui.mark_moves && d >= 0 ? TargetsOfSquare(d) : 0;
    if (targets == ui.mark_targets) return;
    InvalidateSet(hwnd, ui.mark_targets | targets);
    ui.mark_targets = targets;
    UpdateWindow(hwnd);
}

void InvalidateMarks(HWND hwnd) {
    for (int s : {static_cast<int>(ui.mark_from), static_cast<int>(ui.mark_to),
                  static_cast<int>(ui.mark_check)})
        InvalidateSquare(hwnd, s);
    InvalidateSet(hwnd, ui.mark_targets);
}

}  // namespace brisane
