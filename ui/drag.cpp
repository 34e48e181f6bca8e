// Moves by dragging, on top of the click protocol of the turn cycle.
#include "ui/drag.h"

#include <cstdlib>

#include "state/engine.h"
#include "ui/board.h"
#include "ui/move_list.h"
#include "ui/turn_cycle.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// The pointer must move this far (in pixels, either way) before a press becomes a drag.
constexpr int DRAG_THRESHOLD = 3;

// The piece image's place around a pointer position, one pixel wider for the outline.
void InvalidateImageAt(HWND hwnd, POINT p) {
    const RECT r{p.x - 17, p.y - 17, p.x + 17, p.y + 17};
    InvalidateRect(hwnd, &r, FALSE);
}

void EndDrag(HWND hwnd) {
    if (GetCapture() == hwnd) ReleaseCapture();
    const bool moved = ui.drag_moved;
    const int board_square = DraggedBoardSquare();
    ui.drag_square = -1;
    ui.drag_moved = false;
    if (!moved) return;
    // The image goes and the piece is drawn on its square again.
    InvalidateImageAt(hwnd, ui.drag_point);
    InvalidateBoardSquare(hwnd, board_square);
    UpdateWindow(hwnd);
}

}  // namespace

void OnButtonDown(HWND hwnd, int x, int y) {
    // A click on the board while a past position is shown goes back to the live one first.
    GoLive(hwnd);
    const bool had_selection = ui.square_selected != 0;
    OnLeftButton(hwnd, x, y);
    // The press selected a square with a piece on it: it may become a drag.
    if (had_selection || !ui.square_selected || ui.selected_square < 0) return;
    const int d = ui.selected_square;
    const int s = GameEngine().reverse_board ? 63 - d : d;
    if (ui.shown_side_on[s] == NEUTRAL) return;
    ui.drag_square = static_cast<int16_t>(d);
    ui.drag_moved = false;
    ui.drag_point = POINT{x, y};
    SetCapture(hwnd);
}

void OnPointerMove(HWND hwnd, int x, int y) {
    if (ui.drag_square < 0) return;
    if (!ui.drag_moved) {
        if (std::abs(x - ui.drag_point.x) < DRAG_THRESHOLD &&
            std::abs(y - ui.drag_point.y) < DRAG_THRESHOLD)
            return;
        ui.drag_moved = true;
        InvalidateBoardSquare(hwnd, DraggedBoardSquare());  // drawn empty from now on
    }
    InvalidateImageAt(hwnd, ui.drag_point);
    ui.drag_point = POINT{x, y};
    InvalidateImageAt(hwnd, ui.drag_point);
    UpdateWindow(hwnd);
}

void OnButtonUp(HWND hwnd, int x, int y) {
    if (ui.drag_square < 0) return;
    const int from = ui.drag_square;
    const bool moved = ui.drag_moved;
    EndDrag(hwnd);
    // A press and release without a drag is the first click, already taken.
    if (!moved) return;
    const int to = SquareAtPoint(x, y);
    // Back on its own square: the piece stays selected, as after one click.
    if (to == from) return;
    // Off the board the click protocol drops the selection; on another square it is the second
    // click.
    if (ui.square_selected && ui.selected_square == from) OnLeftButton(hwnd, x, y);
}

}  // namespace brisane
