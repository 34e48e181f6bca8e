// Moves by dragging: press on a piece, move the pointer, release on another square, the same as
// two clicks on those squares. While dragging, the piece follows the pointer and its square is
// drawn empty; a release off the board puts it back and drops the selection, a release on its
// own square puts it back and keeps it selected. A press and release on one square is the first
// click of the two-click protocol, exactly as before.
#pragma once

#include "platform/win.h"

namespace brisane {

// WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP of the main window, in client pixels.
void OnButtonDown(HWND hwnd, int x, int y);
void OnPointerMove(HWND hwnd, int x, int y);
void OnButtonUp(HWND hwnd, int x, int y);

}  // namespace brisane
