// Move generation into the shared move tree, with the ordering scores.
#pragma once

#include "engine/engine.h"

namespace brisane {

// All pseudo-legal moves of `side` at `ply`: tree[tree_start[ply]] .. tree[tree_start[ply+1]-1].
void GenerateAllMoves(Engine& e, Side side, int ply);
// The root list of a move selection (or of perft, or of a move to be matched): every
// pseudo-legal move of `side`, from the start of the tree at ply 1.
void GenerateRootMoves(Engine& e, Side side);
// Captures and queen promotions for the quiescence search, scored for capture order only.
void GenerateCaptures(Engine& e, Side side, int ply);
// Whether the king may castle from king_from to king_to: both home squares untouched, the way
// empty and no square of the king's path attacked.
bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to);

}  // namespace brisane
