// Making and taking back moves with every incremental quantity kept exact.
#pragma once

#include "engine/engine.h"

namespace brisane {

// A game record entry keeps no move flags but one: a promotion sets this bit of its captured
// kind (the promotion bit of the tree's flags), so that taking the move back puts a pawn back
// whatever the pawn's way was. The captured kind itself is in the low bits.
constexpr int16_t RECORD_PROMOTION = 0x0008;
constexpr int16_t RECORD_KIND_MASK = 0x0007;

void ApplyMove(Engine& e, Side side, const TreeEntry& entry, MoveUndoInfo& undo,
               int16_t& last_move_gain);
void RetractMove(Engine& e, Side side, const TreeEntry& entry, const MoveUndoInfo& undo);
void MoveCastlingPieces(Engine& e, Side side, Square king_from, Square king_to, int mode);
void ApplyEnPassant(Engine& e, Side captured_side, Square from, Square to, int mode);
void AdjustPieceList(Engine& e, Side side, Square square, int mode);

}  // namespace brisane
