// Move generation into the shared move tree, with the ordering scores.
#pragma once

#include "state/engine.h"

namespace brisane {

// More entries than one generator call can write: at most 16 pieces of at most 27 moves each
// (a pawn's promotions make 12 at most), and two castlings.
constexpr int LONGEST_LIST = 16 * 27 + 2;

// Ordering scores -------------------------------------------------------------------------------
// A generated move scores its mover's history, a capture also the victim's value less the
// mover's kind number, and on top of that these bonuses.
// The ordering candidates, the first that matches the move: the table move or the earlier
// principal move, the three killers of the ply, and the first killer two plies up.
constexpr int FIRST_CANDIDATE_BONUS = 2000;
constexpr int KILLER1_BONUS = 60;
constexpr int KILLER2_BONUS = 50;
constexpr int KILLER3_BONUS = 40;
constexpr int EARLIER_KILLER_BONUS = 30;
// No killer earns more: with the history it bounds the score of a move to an empty square in a
// list without a table or principal move, the list whose first pick is found alone.
constexpr int LARGEST_KILLER_BONUS = KILLER1_BONUS;
static_assert(LARGEST_KILLER_BONUS >= KILLER2_BONUS && LARGEST_KILLER_BONUS >= KILLER3_BONUS &&
              LARGEST_KILLER_BONUS >= EARLIER_KILLER_BONUS);
// A capture on the square the last move went to.
constexpr int RECAPTURE_BONUS = 500;
// A pawn's move to the row before the last.
constexpr int PAWN_TO_SEVENTH_BONUS = 600;
// A promotion, by the kind it makes (the queen first, then the knight).
constexpr int PROMOTION_BONUS[KING + 1] = {0, 0, 600, 500, 550, 800, 0};
// In the capture list a promotion to a queen scores as a capture of a queen.
constexpr int CAPTURE_LIST_PROMOTION_SCORE = piece_value[QUEEN];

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
