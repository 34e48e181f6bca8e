// Marks on the board while Options > Mark Moves is on: the last move's two squares framed, the
// legal targets of the selected piece, and the king in check framed. Each mark is a colour
// between two black lines, so it stands out on both square colours and against both piece
// colours whatever the Colors menu chose. With the option off nothing is drawn.
#pragma once

#include <cstdint>

#include "platform/win.h"
#include "state/types.h"

namespace brisane {

// What the marks show, taken from the shown board (and the record, for the last move) when the
// shown board changes: the squares whose marks change are added to the update region.
void NoteShownMarks(HWND hwnd);
// The marks of the live board again (after viewing a past position).
void ShowLiveMarks(HWND hwnd);
// The marks of a board being viewed: last move from-to (or none) and the check on that board.
void NoteViewedMarks(HWND hwnd, int from, int to, const PieceKind* kinds, const Side* sides);
// Draws the marks into a paint of the board (after the pieces).
void DrawMarks(HDC dc, bool reverse);
// The legal targets of the piece on display square d as a set of board squares (empty for a
// piece of the side not to play, or while the engine is searching). Asks the engine's generator.
uint64_t TargetsOfSquare(int d);
// Shows or clears the targets of the selection (d = -1 clears); repaints at once.
void ShowTargets(HWND hwnd, int d);
// Every mark's square added to the update region (the option switched, the board turned).
void InvalidateMarks(HWND hwnd);

}  // namespace brisane
