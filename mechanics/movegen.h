// Move generation into the shared move tree, with the ordering scores.
#pragma once

#include "state/engine.h"

namespace brisane {

// More entries than one generator call can write: at most 16 pieces of at most 27 moves each
// (a pawn's promotions make 12 at most), and two castlings.
constexpr int LONGEST_LIST = 16 * 27 + 2;

// Ordering scores -------------------------------------------------------------------------------
// A generated move scores its mover's history, a capture also the victim's value less the
// mover's kind number, and on top of that the bonuses of this table.
// The ordering candidates of a list, in the order a move is matched against them (the first that
// matches gives its bonus): the table move or the earlier principal move, the three killers of
// the ply, and the first killer two plies up.
enum CandidateSlot : int {
    SLOT_FIRST_CANDIDATE,
    SLOT_KILLER1,
    SLOT_KILLER2,
    SLOT_KILLER3,
    SLOT_EARLIER_KILLER,
    CANDIDATE_SLOTS
};
struct OrderingBonuses {
    int candidate[CANDIDATE_SLOTS];  // by the slot the move matches
    int recapture;                   // a capture on the square the last move went to
    int pawn_to_seventh;             // a pawn's move to the row before the last
    int promotion[KING + 1];         // by the kind it makes: the queen first, then the knight
    int capture_list_promotion;      // in the capture list a queen promotion takes a queen
};
constexpr OrderingBonuses ORDERING_BONUS = {
    {2000, 60, 50, 40, 30}, 500, 600, {0, 0, 600, 500, 550, 800, 0}, piece_value[QUEEN]};

// The largest bonus a killer slot gives: with the history it bounds the score of a move to an
// empty square in a list without a table or principal move, the list whose first pick is found
// alone.
constexpr int LargestKillerBonus() {
    int largest = 0;
    for (int slot = SLOT_KILLER1; slot < CANDIDATE_SLOTS; ++slot)
        if (ORDERING_BONUS.candidate[slot] > largest) largest = ORDERING_BONUS.candidate[slot];
    return largest;
}
constexpr int LARGEST_KILLER_BONUS = LargestKillerBonus();

// All pseudo-legal moves of `side` at `ply`: tree[tree_start[ply]] .. tree[tree_start[ply+1]-1],
// the earlier principal move of the ply the first ordering candidate.
void GenerateAllMoves(Engine& e, Side side, int ply);
// The same with `first` as the first ordering candidate (a node's table move, or when it has none
// the ply's earlier principal move).
void GenerateAllMovesWithFirst(Engine& e, Side side, int ply, Move first);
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
