// The perspective board: its geometry, the squares, labels and pieces drawn from the shown
// board, the mapping of a mouse point to a square, the highlight, and repainting the squares a
// move changed.
#pragma once

#include <array>

#include "platform/win.h"
#include "state/display.h"
#include "state/types.h"

namespace brisane {

constexpr int BOARD_FRONT_Y = 266;  // row line 0
constexpr int BOARD_BACK_Y = 10;    // row line 8
constexpr int ROW_HEIGHT = 32;
constexpr int FRONT_EDGE = 8;

// Geometry -------------------------------------------------------------------------------------
// The corner where column line a (0..8, left to right) meets row line b (0..8, front to back).
POINT BoardPoint(int a, int b);
// Display square (c, r) as four corners: front left, front right, back right, back left.
std::array<POINT, 4> SquareQuad(int c, int r);
// Top-left corner of the 32 x 32 piece image of display square (c, r).
POINT PieceOrigin(int c, int r);

// Resources of the board ----------------------------------------------------------------------
void LoadPieceImages();
void CreateColumnRegions();
void DeleteColumnRegions();

// Drawing -------------------------------------------------------------------------------------
void PaintBoard(HWND hwnd);
// reverse: Black's side at the front.
void DrawBoard(HDC dc, bool reverse, COLORREF dark_color, COLORREF light_color);
void DrawCoordinates(HDC dc, bool reverse, COLORREF back_color, COLORREF text_color);
void DrawPieces(HDC dc, bool reverse, const PieceKind* kinds, const Side* sides,
                COLORREF black_color, COLORREF white_color);
struct PieceImages;
void DrawPieceImage(HDC dc, POINT origin, const PieceImages& images, COLORREF color);

// The board square of the piece being dragged, -1 while none is.
int DraggedBoardSquare();
// The game may have changed: the move list and the status follow once the main loop runs.
void NoteGameChanged(HWND hwnd);

// Hit testing and highlight -------------------------------------------------------------------
int ColumnAtPoint(int x, int y);
// The display square under a client point, -1 off the board.
int SquareAtPoint(int x, int y);
void HighlightSquare(HWND hwnd, int d);
void ClearHighlight(HWND hwnd, int d);

// Repainting after a change -------------------------------------------------------------------
void InvalidateBoardSquare(HWND hwnd, int s);
// Adds the squares of a move (both squares, the rook's after castling, the captured pawn's
// after en passant) or the whole window to the update region. With Redraw::WholeBoard the move
// (from, to, move_flags) is not looked at: callers pass 0.
void InvalidateMoveSquares(HWND hwnd, int from, int to, Redraw redraw, uint16_t move_flags);
// Copies the engine's board to the shown board and repaints the squares of the move (or all).
void UpdateBoardDisplay(HWND hwnd, int from, int to, Redraw redraw, uint16_t move_flags);

}  // namespace brisane
