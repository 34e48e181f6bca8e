// (stub)
#include "ui/board.h"

#include "ui/ui_state.h"

namespace brisane {

POINT BoardPoint(int a, int b) { return POINT{32 + 8 * b + 2 * a * (24 - b), 266 - 32 * b}; }
std::array<POINT, 4> SquareQuad(int c, int r) {
    return {BoardPoint(c, r), BoardPoint(c + 1, r), BoardPoint(c + 1, r + 1), BoardPoint(c, r + 1)};
}
POINT PieceOrigin(int, int) { return POINT{0, 0}; }
void LoadPieceImages() {}
void CreateColumnRegions() {}
void DeleteColumnRegions() {}
void PaintBoard(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
}
void UpdateBoardDisplay(HWND, int, int, int, uint16_t) {}
int SquareAtPoint(int, int) { return -1; }
void HighlightSquare(HWND, int) {}
void ClearHighlight(HWND, int) {}

}  // namespace brisane
