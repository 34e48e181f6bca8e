// Move generation into the shared move tree, with the ordering scores.
#pragma once

#include "state/engine.h"

namespace brisane {

// More entries than one generator call can write: at most 16 pieces of at most 27 moves each
// (a pawn's promotions make 12 at most), and two castlings.
constexpr int LONGEST_LIST = 16 * 27 + 2;

// All pseudo-legal moves of `side` at `ply`: tree[tree_start[ply]] .. tree[tree_start[ply+1]-1].
void GenerateAllMoves(Engine& e, Side side, int ply);
// The list GenerateAllMoves writes when neither a table move nor an earlier principal move is
// known (the first candidate empty), ordered by the given history table of the side.
void GenerateListWithoutFirstCandidate(Engine& e, Side side, int ply, const uint8_t* history);
// Without writing a list: the entry GenerateAllMoves (with the first candidate empty) followed by
// PickBest would bring to the list's front, and the list's length. history_max[side][sq] must
// bound the history of every move from sq. False when there is no move.
bool FindFirstPick(const Engine& e, Side side, int ply, TreeEntry& first, int& length);
// The root list of a move selection (or of perft, or of a move to be matched): every
// pseudo-legal move of `side`, from the start of the tree at ply 1.
void GenerateRootMoves(Engine& e, Side side);
// Captures and queen promotions for the quiescence search, scored for capture order only.
void GenerateCaptures(Engine& e, Side side, int ply);
// Whether the king may castle from king_from to king_to: both home squares untouched, the way
// empty and no square of the king's path attacked.
bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to);

}  // namespace brisane
