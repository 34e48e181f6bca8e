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
// Called once a move is made for good: a pawn move, a capture or castling can never be undone,
// so no earlier position can come again and the repetition count restarts behind the move.
void RestartRepetitionCount(Engine& e, const TreeEntry& entry);
void MoveCastlingPieces(Engine& e, Side side, Square king_from, Square king_to, ChangeMode mode);
void ApplyEnPassant(Engine& e, Side captured_side, Square from, Square to, ChangeMode mode);
void AdjustPieceList(Engine& e, Side side, Square square, ChangeMode mode);

}  // namespace brisane
