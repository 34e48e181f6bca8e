// The evaluation driver: the search's Evaluate with its lazy estimate, the full scoring of a
// position, and the lone-king endings.
#pragma once

#include <cstdint>

#include "eval/eval_tables.h"
#include "mechanics/attacks.h"
#include "state/engine.h"
#include "state/scores.h"

namespace brisane {

// How the evaluation of a node at `ply` is chosen, measured against the iteration's nominal depth
// (its horizon): in full before the horizon (and at the root), on the estimate alone at it, in
// full within lazy_margin of the window one or two plies past it, within DEEP_LAZY_MARGIN further
// out.
enum class LazyReach { FULL, ESTIMATE, NEAR_MARGIN, DEEP_MARGIN };
constexpr LazyReach LazyReachAt(int ply, int search_depth) {
    if (ply == 1 || ply < search_depth) return LazyReach::FULL;
    if (ply == search_depth) return LazyReach::ESTIMATE;
    if (ply <= search_depth + 2) return LazyReach::NEAR_MARGIN;
    return LazyReach::DEEP_MARGIN;
}

// Full score of the position from the view of `side` (to move). Both attack maps must be built
// for the position.
void ScoreInFull(Engine& e, Side side, int16_t& score);

// Lone-king endings ---------------------------------------------------------------------------
// Score from the view of `side` when one side has only its king.
void ScoreBareKing(Engine& e, Side side, int16_t& score);
// The winner's value of its pawn on square in the race against the lone king.
int16_t PawnRaceValue(const Engine& e, Side side, Side winner, Side loser, Square winner_king,
                      Square loser_king, Square square);
// King, bishop and knight against king: drive the lone king to a corner of the bishop's colour.
int16_t ScoreBishopKnightMate(const Engine& e, Side winner, Square winner_king, Square loser_king);

// The full scoring of a node: the side to move's attack map, then (unless it can take the enemy
// king: false, score untouched) the other side's, the check and every piece.
bool ScoreNodeInFull(Engine& e, Side side, int16_t& score, int16_t& in_check);

// Score from the view of `side` (to move) at `ply` (root 1) for the window alpha..beta;
// `incremental` is last_move_gain. Returns KING_CAPTURE_SCORE - ply when side can take the enemy
// king (then in_check is left as it was). Sets lone_king to 0 or 1 and in_check to 0 or 1.
// Inline: the search calls it at every node.
[[gnu::always_inline]] inline int16_t Evaluate(Engine& e, Side side, int ply, int16_t alpha,
                                               int16_t beta, int16_t incremental,
                                               int16_t& lone_king, int16_t& in_check) {
    assert(ply >= 1);
    // 1. The estimate: material plus the parent's positional part, less the last move's gain.
    const Side x = opponent_of[side];
    const int16_t balance = I16(e.material[side] - e.material[x]);
    // Beyond the per-ply arrays (deeper than the search ever goes) the last entry stands in.
    const int parent = ply - 1 < MAX_PLY ? ply - 1 : MAX_PLY - 1;
    int16_t s = I16(balance - e.positional_score[parent] - incremental);
    // 2. No piece is hung until the full scoring finds one.
    e.hung_count[WHITE] = e.hung_count[BLACK] = 0;
    // 3. One side has only its king, the other no pawns or no pieces.
    const auto only_king = [&e](Side c) { return e.material[c] == KING_MATERIAL; };
    const auto pawns_or_pieces_only = [&e](Side c) {
        return e.pawn_material[c] == 0 || e.material[c] - e.pawn_material[c] - KING_MATERIAL == 0;
    };
    lone_king = (only_king(WHITE) && pawns_or_pieces_only(BLACK)) ||
                (only_king(BLACK) && pawns_or_pieces_only(WHITE));
    // 4. Full scoring near the root, and beyond the horizon close to the window.
    bool full = false;
    if (lone_king == 0) {
        switch (LazyReachAt(ply, e.search_depth)) {
            case LazyReach::FULL:
                full = true;
                break;
            case LazyReach::ESTIMATE:
                break;
            case LazyReach::NEAR_MARGIN:
                full = I16(alpha - e.lazy_margin) < s && s < I16(beta + e.lazy_margin);
                break;
            case LazyReach::DEEP_MARGIN:
                full = I16(alpha - DEEP_LAZY_MARGIN) <= s && s <= I16(beta + DEEP_LAZY_MARGIN);
                break;
        }
    }
    if (full) {
        // 5. Full scoring: a king capture first, then the check and every piece.
        if (!ScoreNodeInFull(e, side, s, in_check)) return I16(KING_CAPTURE_SCORE - ply);
    } else {
        // 6. The estimate stands: the king capture and the check tested, a lone king scored.
        if (InCheck(e, x)) return I16(KING_CAPTURE_SCORE - ply);
        in_check = I16(InCheck(e, side));
        if (lone_king == 1) ScoreBareKing(e, side, s);
    }
    // 7-8. Plies beyond the per-ply arrays are scored but leave nothing behind. With no last
    // move known (the root of a move selection) the check counts as given by the king.
    if (ply < MAX_PLY) {
        e.positional_score[ply] = I16(s - balance);
        e.check_marker[ply] =
            in_check == 1 && e.last_move_to >= 0 ? e.piece_index[e.last_move_to] : int16_t{0};
    }
    return s;
}

}  // namespace brisane
