// Move generation into the shared move tree: the moves and their flags, unscored. The search
// scores its lists itself (the generator's templates in movegen_scored.h take its scorer).
#pragma once

#include "mechanics/movegen_scored.h"
#include "state/engine.h"
#include "state/scores.h"

namespace brisane {

// The score of every entry of an unscored list: an unsearched move's lowest, below 0 (what marks a
// searched or chosen move) and alike for all, so PickBest keeps the generator's order.
constexpr int UNSCORED_MOVE = -UNSEARCHED_OFFSET;

// All pseudo-legal moves of `side` at `ply`: tree[tree_start[ply]] .. tree[tree_start[ply+1]-1],
// in the generator's order, every score UNSCORED_MOVE.
void GenerateAllMoves(Engine& e, Side side, int ply);
// The root list (of perft, or of a move to be matched): every pseudo-legal move of `side`, from
// the start of the tree at ply 1, unscored.
void GenerateRootMoves(Engine& e, Side side);
// Captures and queen promotions, in the capture list's order, every score UNSCORED_MOVE.
void GenerateCaptures(Engine& e, Side side, int ply);
// Whether the king may castle from king_from to king_to: both home squares untouched, the way
// empty and no square of the king's path attacked.
bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to);

}  // namespace brisane
