// The alpha-beta search: one node, its extensions, table probe, move loop, draw rules and the
// abort protocol; and the exact repetition scan.
#include "search/search.h"

#include <cstdlib>
#include <optional>

#include "eval/evaluate.h"
#include "mechanics/make.h"
#include "search/levels.h"
#include "search/move_picker.h"
#include "state/history.h"
#include "state/scores.h"
#include "state/time_control.h"
#include "state/ttable.h"

namespace brisane {

namespace {

// Ply against the iteration's depth ----------------------------------------------------------
// A node knows two depths: `depth`, what is left of the full-width search below it (extensions
// raise it, each ply takes one off, the quiescence search runs at 0), and its `ply`, its distance
// from the root (1). The iteration's nominal depth `search_depth` is where the full-width search
// would end without extensions: its horizon. Each question below measures the ply against that
// horizon on its own terms; an extended line may be full width beyond it.

// The hung-pieces extension: the first ply past the horizon.
constexpr bool AtFirstPlyPastHorizon(int ply, int search_depth) {
    return ply == search_depth + 1;
}
// The extension for checks by two different pieces: no further than three plies past the horizon.
constexpr bool WithinCheckChainReach(int ply, int search_depth) {
    return ply < search_depth + 4;
}
// A node's score goes into the table only up to the horizon.
constexpr bool StoresInTable(int ply, int search_depth) {
    return ply <= search_depth;
}
// The repetition counts are looked at no further than three plies past the horizon.
constexpr bool LooksForRepetition(int ply, int search_depth) {
    return ply <= search_depth + 3;
}
// The ply limit: past it a line ends however lively the position (seven plies past the horizon of
// the first iteration, eleven past any other).
constexpr bool PastPlyLimit(int ply, int search_depth) {
    return ply > search_depth + (search_depth == 1 ? 7 : 11);
}
// Futility in the quiescence search: from the second ply past the horizon on.
constexpr bool DeepInQuiescence(int ply, int search_depth) {
    return ply > search_depth + 1;
}

// The depth after the extensions: a check, a pawn to the seventh row or a recapture inside the
// window deepen a full-width node; in the quiescence search a check, a pawn to the seventh row,
// hung pieces beyond the horizon or checks given by two different pieces add a full-width ply.
[[gnu::always_inline]] inline int ExtendedDepth(const Engine& e, Side side, const PlyRecord* node,
                                                int ply, int depth, int16_t alpha, int16_t beta,
                                                int16_t score) {
    const int16_t in_check = node->in_check;
    if (depth > 0) {
        if (in_check) {
            if (depth < 2) depth = 2;
        } else if (node->pawn_advance != 0) {
            depth += 1;
        } else if (alpha < score && score < beta && ply > 2 && node->capture != 0 &&
                   node[-1].capture != 0) {
            depth += 1;
        }
        return depth;
    }
    bool extended = false;
    if (score >= alpha) {
        if (in_check || node->pawn_advance != 0 ||
            (e.hung_count[side] > 1 && AtFirstPlyPastHorizon(ply, e.search_depth))) {
            depth += 1;
            extended = true;
        }
    }
    if (!extended && score <= beta && WithinCheckChainReach(ply, e.search_depth) && ply > 4 &&
        e.check_marker[ply - 1] != 0 && e.check_marker[ply - 3] != 0 &&
        e.check_marker[ply - 1] != e.check_marker[ply - 3])
        depth += 1;
    return depth;
}

// The best root move always stands in front: tree[i] moves there, the moves before it one place
// back. Returns whether it moved.
bool BringRootMoveToFront(Engine& e, int i, int16_t best) {
    if (best <= e.tree[0].score) return false;
    const TreeEntry saved = e.tree[i];
    for (int k = i; k > 0; --k) e.tree[k] = e.tree[k - 1];
    e.tree[0] = saved;
    return true;
}

// Keeps what the node found: its score in the table (exact scores only, never for a repeated
// position), its move in the history, and a move that refuted the line among the killers.
void RecordNodeResult(Engine& e, Side side, int ply, int depth, int16_t best, int16_t alpha,
                      int16_t beta, int16_t repetitions, int best_index) {
    const TreeEntry& chosen = e.tree[best_index];
    const Move mv = MakeMove(chosen.from, chosen.to);
    if (e.hash_enabled && StoresInTable(ply, e.search_depth) && repetitions == 0 && best == alpha)
        StoreInTTable(e, side, best, depth, alpha, beta, mv);
    if (depth <= 0) return;
    RaiseWatchedHistory(e, side, chosen.from, chosen.to, depth);
    RecordKiller(e, ply, mv, best > beta);
    e.prior_pv[ply] = best > MATE_BOUND ? mv : 0;
}

// The steps of a node below are inline: each is called from one place at every node, and a
// call would cost the search its speed.

// Whatever scores the node before its moves are listed: a repetition, a king that can be taken,
// a table hit, the ply limit, or a standing score above the window. Otherwise the evaluation is
// in `score` and the depth extended, and the node goes on to its moves.
template <bool LEVEL>
[[gnu::always_inline]] inline std::optional<int16_t> ScoreBeforeMoves(
    Engine& e, Side side, PlyRecord* node, int ply, int& depth, int16_t& alpha, int16_t beta,
    Move* line, int16_t& repetitions, int16_t& score, int16_t& lone_king) {
    // A level's node budget holds at every node: past it the search unwinds, each move keeping
    // the score it had.
    if constexpr (LEVEL) {
        if (e.level_node_budget != 0 && e.node_count >= e.level_node_budget) {
            e.stop_search = true;
            return I16(-node[-1].move_score);
        }
    }
    // Count the node and the deepest ply reached.
    e.node_count = AddNodes(e.node_count, 1);
    if (ply > e.sel_depth) e.sel_depth = I16(ply);

    // A position seen once before since the last irreversible move scores 0.
    if (LooksForRepetition(ply, e.search_depth) &&
        e.rep_count[side][RepetitionSlot(e.hash_key)] > 0)
        repetitions = RepetitionCount(e);
    else
        repetitions = 0;
    if (repetitions == 1 && ply > 1) return 0;

    // The evaluation; beyond the mate bound the side to move can take the king.
    int16_t in_check = 0;
    score = Evaluate(e, side, ply, alpha, beta, node->move_gain, lone_king, in_check);
    if (score > MATE_BOUND) {
        line[ply] = 0;
        return score;
    }
    node->in_check = in_check;

    // Extensions: checks, pawns to the seventh row, recaptures, hung pieces.
    depth = ExtendedDepth(e, side, node, ply, depth, alpha, beta, score);

    // The transposition table: an exact score ends the node, a bound may close its window; a hit
    // gives the move tried first.
    if (depth > 0 && e.hash_enabled && ply > 1) {
        const ProbeResult r = LookUpTTable(e, side, depth, alpha, score, node->table_move);
        line[ply] = node->table_move;
        line[ply + 1] = 0;
        if (r == PROBE_EXACT) return score;
        if (beta < alpha) return alpha;
    }

    // The ply limit: the line ends here however lively the position.
    if (PastPlyLimit(ply, e.search_depth)) return score;

    // Stand pat: in the quiescence search the side to move need not capture.
    if (depth < 1 && score > beta) return score;
    return std::nullopt;
}

template <bool LEVEL>
int16_t SearchNode(Engine& e, Side side, PlyRecord* node, int ply, int depth, int16_t alpha,
                   int16_t beta, Move* line, int16_t& repetitions);

// Makes the move, searches it, scores a draw, takes it back; the entry's score and reply are
// what the child found. The child's record gets what the child starts from.
template <bool LEVEL>
[[gnu::always_inline]] inline void SearchMove(Engine& e, Side side, PlyRecord* node, int ply,
                                              int depth, int16_t alpha, int16_t beta,
                                              TreeEntry& entry, Move* next_line,
                                              MovePicker& picker) {
    PlyRecord* const child = node + 1;
    MoveUndoInfo undo;
    ApplyMove(e, side, entry, undo, child->move_gain);
    child->list_start = I16(picker.End());
    child->table_move = entry.reply;
    child->capture = entry.flags & FLAG_CAPTURE;
    child->pawn_advance = entry.flags & FLAG_PAWN_TO_SEVENTH;
    node->move_score = entry.score;
    int16_t child_repetitions = 0;
    picker.MoveSearchStarts();
    entry.score =
        I16(-SearchNode<LEVEL>(e, opponent_of[side], child, ply + 1, depth > 0 ? depth - 1 : 0,
                               I16(-beta), I16(-alpha), next_line, child_repetitions));
    picker.MoveSearchEnds();
    // A mate is exact: it is never searched again.
    if (std::abs(entry.score) > MATE_BOUND) entry.flags |= FLAG_EXACT;
    // A third repetition, the fifty-move rule, or a stalemate (no reply and no check). The
    // fifty-move rule draws a legal move that does not mate: a move that mates is a mate, and
    // one that leaves the king to be taken stays illegal.
    const bool no_reply = entry.score + ply == MATE_SCORE;
    const bool mates = no_reply && e.check_marker[ply + 1] != 0;
    const bool illegal = entry.score + KING_CAPTURE_SCORE == ply + 1;
    const bool fifty_moves =
        e.game_count - e.repetition_start >= FIFTY_MOVE_PLIES && !mates && !illegal;
    if (child_repetitions >= 2 || fifty_moves || (no_reply && !mates)) {
        entry.flags |= FLAG_EXACT | FLAG_DRAW;
        entry.score = side == e.computer_side ? e.contempt : I16(-e.contempt);
    }
    entry.reply = next_line[ply + 1];
    RetractMove(e, side, entry, undo);
}

// A new best move: its score (a full-width win found at greater depth counts more), its line,
// and at the root its place in front and its report.
[[gnu::always_inline]] inline void TakeNewBest(Engine& e, int ply, int depth, int i, Move mv,
                                               TreeEntry& entry, int16_t& best, int& best_index,
                                               int16_t& alpha, int16_t beta, Move* line,
                                               const Move* next_line) {
    if (depth > 0 && entry.score > alpha && !(entry.flags & FLAG_EXACT))
        entry.score = I16(entry.score + depth);
    best = entry.score;
    best_index = i;
    if (best > alpha) alpha = best;
    int j = ply + 1;
    for (; next_line[j] != 0; ++j) line[j] = next_line[j];
    line[j] = 0;
    line[ply] = mv;
    if (ply == 1) {
        if (BringRootMoveToFront(e, i, best)) best_index = 0;
        if (e.search_depth > 2)
            e.display->ShowBestLine(e, best, line,
                                    best > beta ? DepthMarker::FAIL_HIGH : DepthMarker::NEW_BEST);
    }
}

// One node: its record is what its parent handed on.
//
// The full-strength search has none of the hooks of a level's search and of the exact root scores
// (LEVEL), so that it runs as fast as it always has.
template <bool LEVEL>
int16_t SearchNode(Engine& e, Side side, PlyRecord* node, int ply, int depth, int16_t alpha,
                   int16_t beta, Move* line, int16_t& repetitions) {
    assert(PlyInArrays(ply) && node == &e.plies[ply]);
    // Before the moves: the node may be scored already, else its depth is extended.
    int16_t score = 0, lone_king = 0;
    if (const std::optional<int16_t> early = ScoreBeforeMoves<LEVEL>(
            e, side, node, ply, depth, alpha, beta, line, repetitions, score, lone_king))
        return *early;

    // The moves; a node without any keeps its standing score.
    MovePicker picker(e, side, *node, ply, depth, alpha, score);
    if (picker.Empty()) return score;

    // Futility: deep in the quiescence search, out of check, captures are tried only while
    // they can still reach alpha.
    const bool futile = depth < 1 && DeepInQuiescence(ply, e.search_depth) &&
                        e.check_marker[ply - 1] == 0 && !lone_king;

    // The best score so far: the worst possible for a full-width node, the standing score in
    // the quiescence search.
    int16_t best = depth > 0 ? I16(-INFINITE_SCORE) : score;
    if (best > alpha) alpha = best;
    int best_index = picker.Begin();
    // The children's line: each child writes its line from ply + 1 on and ends it with a 0, and
    // the entry at ply + 1 is cleared before each child, so nothing is read unwritten.
    Move next_line[MAX_PLY + 2];
    // A level's blind spots, near the root. A node's last move is seen when it has searched no
    // other (so is a first pick found alone, which is its last until the rest is listed).
    const bool blind = LEVEL && e.blind_percent != 0 && ply <= BLIND_SPOT_PLIES;

    // The move loop, until the list ends or a move refutes the line.
    for (int i = picker.Begin(); i < picker.End() && best <= beta; ++i) {
        // Keep the user interface alive: one message per move tried.
        if (!e.stop_search) e.display->PumpOneMessage(e);
        TreeEntry& entry = picker.Next(i);
        if constexpr (LEVEL)
            if (blind && !(i + 1 == picker.End() && best == -INFINITE_SCORE) &&
                IsBlindSpot(e, side, entry))
                continue;
        const Move mv = MakeMove(entry.from, entry.to);
        next_line[ply + 1] = 0;
        // No remaining capture can lift the score to alpha.
        if (futile && I16(entry.score + score) < alpha) break;
        // At the root: show the move being searched and grant extra time by its standing.
        if (ply == 1) {
            if (e.stats_window_open) e.display->ShowSearchPosition(e, i, entry.from, entry.to);
            if (i > e.tree_start[1]) e.bonus_time = RootBonusTime(e, best, alpha, entry);
            if constexpr (LEVEL) alpha = RootLowerEdge(e);
        }
        // A mate or a draw found in an earlier iteration keeps its score.
        if (!(entry.flags & FLAG_EXACT))
            SearchMove<LEVEL>(e, side, node, ply, depth, alpha, beta, entry, next_line, picker);
        if constexpr (LEVEL)
            if (ply == 1 && !e.stop_search) RecordRootMove(e, entry, alpha, depth, next_line);
        if (entry.score > best && !e.stop_search)
            TakeNewBest(e, ply, depth, i, mv, entry, best, best_index, alpha, beta, line,
                        next_line);
        // The clock, and the abort: the move keeps its previous score above.
        if (NodesPassed(e.node_count, e.next_time_check)) UpdateClock(e, CLOCK_CHECK);
        if (e.stop_search != 0) return I16(-node[-1].move_score);
    }

    // Keep what the node found: table, history, killers.
    RecordNodeResult(e, side, ply, depth, best, alpha, beta, repetitions, best_index);
    return best;
}

}  // namespace

int16_t Search(Engine& e, Side side, int ply, int depth, int16_t alpha, int16_t beta, Move* line,
               int16_t& repetitions) {
    if (e.exact_root_scores)
        return SearchNode<true>(e, side, &e.plies[ply], ply, depth, alpha, beta, line, repetitions);
    return SearchNode<false>(e, side, &e.plies[ply], ply, depth, alpha, beta, line, repetitions);
}

int16_t RepetitionCount(const Engine& e) {
    // Fewer than four moves since the last irreversible move: no repetition yet.
    if (e.repetition_start + 3 >= e.game_count) return 0;
    // Walk back; when no square is displaced the placement was the same.
    int8_t counter[64] = {};
    int displaced = 0;
    int16_t n = 0;
    // The engine mode's count may start before the record (at minus a FEN's halfmove clock):
    // the walk ends at its first entry.
    const int first = e.repetition_start < 1 ? 1 : e.repetition_start + 1;
    for (int k = e.game_count; k >= first; --k) {
        const Move m = e.game_record[k].move;
        const int from = MoveFrom(m), to = MoveTo(m);
        counter[from] += 1;
        displaced += counter[from] != 0 ? 1 : -1;
        counter[to] -= 1;
        displaced += counter[to] != 0 ? 1 : -1;
        if (displaced == 0) ++n;
    }
    return n;
}

}  // namespace brisane
