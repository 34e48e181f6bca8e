// Taking back recorded moves on a plain board, for undo and for the saved-game loader, which
// walks a whole record back from the board it ends on before it takes a game over.
#pragma once

#include <string>

#include "state/engine.h"

namespace brisane {

// The part of a position that taking back a recorded move changes, as plain arrays: the
// engine's own board, or a scratch copy.
struct BoardArrays {
    PieceKind* piece_on;
    Side* side_on;
    int16_t* moved_count;
    int16_t* castled;
};

// A copy of the engine's board to walk a record back on.
struct ScratchBoard {
    explicit ScratchBoard(const Engine& e);
    PieceKind piece_on[64];
    Side side_on[64];
    int16_t moved_count[64];
    int16_t castled[2];
    BoardArrays Arrays() { return {piece_on, side_on, moved_count, castled}; }
};

// Does the move f -> t of `side` onto its last row look like a pawn's promotion from the record
// alone? It does when the piece's path, traced back through record[1 .. count - 1], starts on
// the side's pawn row and every step of it is a pawn's step forward. In a game from the initial
// position that is exactly a promotion; in a game from a set-up position it may not be.
bool PathLooksLikePawn(const GameRecordEntry* record, int count, Side side, int f, int t);

// Takes back record[count] on the board. A king's jump is a castling, a move whose entry has
// RECORD_PROMOTION a promotion (a pawn goes back), and a pawn's diagonal step onto an empty
// square of the en passant row an en passant capture (the pawn it took goes back beside it).
// A move that does not fit the board (its piece is not where it went, a castling without its
// rook, a promotion by a piece that cannot have promoted, a capture of one's own piece, a side
// with more than 16 pieces afterwards, a pawn put on its first or last row) is refused: error
// names it and the board is left unchanged.
bool TakeBackOnBoard(BoardArrays b, const GameRecordEntry* record, int count, std::string& error);

// The hash key of a board, as the engine keeps it (its pieces only).
uint32_t BoardHashKey(const Position& p, const PieceKind* piece_on, const Side* side_on);

}  // namespace brisane
