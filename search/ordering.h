// Move ordering: the scores the search gives the generator's moves (the bonus table, the table or
// earlier principal move, the killers, the history, the capture order), and the scored lists.
#pragma once

#include "mechanics/movegen_scored.h"
#include "state/engine.h"
#include "state/history.h"
#include "state/scores.h"

namespace brisane {

// The bonus table -------------------------------------------------------------------------------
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

// The scorer of a full list ----------------------------------------------------------------------
// The ordering candidates of one list.
struct Candidates {
    Move c[CANDIDATE_SLOTS];
    uint64_t from;  // the squares the candidates move from
};

// The ordering candidates of a list at ply: `first` (the table move or the earlier principal
// move), the three killers of the ply and the first killer two plies up.
inline Candidates CandidatesAt(const Engine& e, int ply, Move first) {
    Candidates cand;
    cand.c[SLOT_FIRST_CANDIDATE] = first;
    cand.c[SLOT_KILLER1] = e.killer1[ply];
    cand.c[SLOT_KILLER2] = e.killer2[ply];
    cand.c[SLOT_KILLER3] = e.killer3[ply];
    cand.c[SLOT_EARLIER_KILLER] = ply > 2 ? e.killer1[ply - 2] : 0;
    cand.from = 0;
    for (const Move m : cand.c) cand.from |= SquareBit(MoveFrom(m) & 63);
    return cand;
}

// The candidate bonus of a move, first match wins.
inline int CandidateBonus(const Candidates& cand, Move m) {
    static_assert(CANDIDATE_SLOTS == 5, "a slot added is matched here");
    const int* const bonus = ORDERING_BONUS.candidate;
    if (m == cand.c[SLOT_FIRST_CANDIDATE]) return bonus[SLOT_FIRST_CANDIDATE];
    if (m == cand.c[SLOT_KILLER1]) return bonus[SLOT_KILLER1];
    if (m == cand.c[SLOT_KILLER2]) return bonus[SLOT_KILLER2];
    if (m == cand.c[SLOT_KILLER3]) return bonus[SLOT_KILLER3];
    if (m == cand.c[SLOT_EARLIER_KILLER]) return bonus[SLOT_EARLIER_KILLER];
    return 0;
}

// The same, called: where candidates are rare (the first pick's survey) the lookup stays out of
// the way of the code around it.
int CandidateBonusOutOfLine(const Candidates& cand, Move m);

// A move's ordering score, less UNSEARCHED_OFFSET (an unsearched move scores below every searched
// one): the candidate bonus, the mover's history, and for a capture the recapture bonus and the
// victim's value less the attacker's kind number; a pawn's bonuses on top. BONUS_CALLED: the
// candidate bonus looked up out of line.
template <bool BONUS_CALLED>
struct BasicOrderingScorer {
    const uint8_t* history;  // the mover's history table
    Candidates cand;

    // Whether any candidate moves from sq: when none does, no move of that piece earns a bonus.
    bool From(int sq) const { return (cand.from >> sq) & 1; }

    // The caller knows whether it captures, and whether any candidate moves this piece.
    template <bool CAPTURE>
    int Score(const Engine& e, int from, int to, PieceKind mover, bool candidate_from) const {
        int s = 0;
        if (candidate_from)
            s = BONUS_CALLED ? CandidateBonusOutOfLine(cand, MakeMove(from, to))
                             : CandidateBonus(cand, MakeMove(from, to));
        s += history[HistoryIndex(from, to)];
        if (CAPTURE) {
            if (to == e.last_move_to) s += ORDERING_BONUS.recapture;
            s += piece_value[e.piece_on[to]] - mover;
        }
        return s - UNSEARCHED_OFFSET;
    }
    int PawnToSeventh() const { return ORDERING_BONUS.pawn_to_seventh; }
    int Promotion(PieceKind kind) const { return ORDERING_BONUS.promotion[kind]; }
};
using OrderingScorer = BasicOrderingScorer<false>;

// The scorer of the capture list: the victim's value and its square's score less the attacker's
// kind number; a queen promotion as the capture of a queen.
struct CaptureOrderScorer {
    int Capture(const Engine& e, int to, PieceKind attacker) const {
        return piece_value[e.piece_on[to]] + e.square_score[to] - attacker;
    }
    int Promotion() const { return ORDERING_BONUS.capture_list_promotion; }
};

// The scored lists ------------------------------------------------------------------------------
// The node's list at ply with `first` as the first ordering candidate (its table move, or when it
// has none the ply's earlier principal move), ordered by the given history of the side.
void GenerateOrderedMoves(Engine& e, Side side, int ply, Move first, const uint8_t* history);
inline void GenerateOrderedMoves(Engine& e, Side side, int ply, Move first) {
    GenerateOrderedMoves(e, side, ply, first, e.history[side]);
}
// The root list of a move selection, scored: from the start of the tree at ply 1.
void GenerateOrderedRootMoves(Engine& e, Side side);
// The quiescence search's list, in capture order.
void GenerateOrderedCaptures(Engine& e, Side side, int ply);

}  // namespace brisane
