// Move generation into the shared move tree, with the ordering scores.
#pragma once

#include "engine/engine.h"

namespace brisane {

// All pseudo-legal moves of `side` at `ply`: tree[tree_start[ply]] .. tree[tree_start[ply+1]-1].
void GenerateAllMoves(Engine& e, Side side, int ply);
// Captures and queen promotions for the quiescence search, scored for capture order only.
void GenerateCaptures(Engine& e, Side side, int ply);
int CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to);

}  // namespace brisane
