// A level's search and choice, and the exact root scores of several lines.
//
// Sections: the move's limits (LevelMove), the root with exact scores, blind spots, the choice.
#include "search/levels.h"

#include <algorithm>
#include <cmath>

#include "mechanics/legal.h"
#include "state/levels.h"
#include "state/scores.h"
#include "state/time_control.h"

namespace brisane {

namespace {

bool SameMove(const RootMoveResult& r, const TreeEntry& entry) {
    constexpr uint16_t KIND = FLAG_PROMOTION | PROMOTION_KIND_MASK;
    return r.from == entry.from && r.to == entry.to && (r.flags & KIND) == (entry.flags & KIND);
}

TreeEntry AsEntry(const RootMoveResult& r) {
    return TreeEntry{r.from, r.to, r.score, r.line[1], r.flags};
}

// A random number in [0, 1) from two draws of the engine's generator.
double UnitRandom(Engine& e) {
    const uint32_t high = static_cast<uint32_t>(NextRandom(e));
    const uint32_t low = static_cast<uint32_t>(NextRandom(e));
    return static_cast<double>((high << 15) | low) / static_cast<double>(1u << 30);
}

}  // namespace

// The move's limits -----------------------------------------------------------------------------

LevelMove::LevelMove(Engine& e) : e_(e) {
    e.root_now.count = 0;
    e.root_done.count = 0;
    e.root_done.depth = 0;
    // Several lines at full strength: exact scores for the best few, nothing else changes.
    e.exact_root_scores = e.multi_pv > 1;
    e.choice_gap = 0;
    if (AtFullStrength(e)) return;
    limited_ = true;
    const Level level = PlayedLevel(e);
    // 1. The full-strength options keep their values and do not apply.
    random_range_ = e.random_range;
    contempt_ = e.contempt;
    max_search_depth_ = e.max_search_depth;
    e.random_range = 0;
    e.contempt = 0;
    e.max_search_depth = e.level_depth_cap > 0 ? e.level_depth_cap : I16(MAX_SEARCH_DEPTH);
    // 2. The node budget bounds the search, not the clock.
    e.time_budget = UNLIMITED_MOVE_SECONDS;
    e.level_node_budget = level.node_budget;
    // 3. Exact scores down to the widest difference a chosen move may have.
    e.exact_root_scores = true;
    e.choice_gap = level.widest_difference;
    // 4. Blind spots fixed for the whole move; a fresh search that reuses no table entry.
    e.blind_percent = level.blind_spot_percent;
    e.blind_seed =
        (static_cast<uint32_t>(NextRandom(e)) << 15) ^ static_cast<uint32_t>(NextRandom(e));
    e.search_depth = 0;
    ClearTTable(e);
}

LevelMove::~LevelMove() {
    e_.exact_root_scores = false;
    e_.choice_gap = 0;
    e_.level_node_budget = 0;
    e_.blind_percent = 0;
    if (!limited_) return;
    e_.random_range = random_range_;
    e_.contempt = contempt_;
    e_.max_search_depth = max_search_depth_;
}

// The root with exact scores --------------------------------------------------------------------

void BeginExactRootIteration(Engine& e) {
    e.root_alpha = I16(-INFINITE_SCORE);
    e.root_beta = INFINITE_SCORE;
    e.root_now.count = 0;
    e.root_now.depth = I16(e.search_depth + 1);
}

int16_t RootLowerEdge(const Engine& e) {
    // Among the moves searched so far: the lines wanted need the k-th best exact, a level's
    // choice every move within its widest difference of the best.
    const RootResults& now = e.root_now;
    const int k = std::max<int>(1, e.multi_pv);
    if (now.count < k) return I16(-INFINITE_SCORE);
    std::array<int16_t, MAX_ROOT_MOVES> scores{};
    for (int i = 0; i < now.count; ++i) scores[static_cast<size_t>(i)] = now.moves[i].score;
    std::nth_element(scores.begin(), scores.begin() + (k - 1), scores.begin() + now.count,
                     [](int16_t a, int16_t b) { return a > b; });
    const int kth = scores[static_cast<size_t>(k - 1)];
    const int best = *std::max_element(scores.begin(), scores.begin() + now.count);
    // One point lower, so that a move scoring exactly the edge comes out exact.
    const int edge = std::min(kth, best - e.choice_gap) - 1;
    return I16(std::max(edge, -static_cast<int>(INFINITE_SCORE)));
}

void RecordRootMove(Engine& e, const TreeEntry& entry, int16_t alpha, int depth,
                    const Move* next_line) {
    RootResults& now = e.root_now;
    int at = 0;
    while (at < now.count && !SameMove(now.moves[at], entry)) ++at;
    if (at == now.count) {
        if (now.count == MAX_ROOT_MOVES) return;
        now.count += 1;
    }
    RootMoveResult& r = now.moves[at];
    r.from = entry.from;
    r.to = entry.to;
    r.flags = entry.flags;
    // A score found inside the window counts its depth, as the best move's does.
    const bool exact = (entry.flags & FLAG_EXACT) || entry.score > alpha;
    r.score = entry.score;
    if (depth > 0 && entry.score > alpha && !(entry.flags & FLAG_EXACT))
        r.score = I16(entry.score + depth);
    r.exact = exact;
    r.line.fill(0);
    r.line[0] = MakeMove(entry.from, entry.to);
    if (next_line[2] != 0) {
        for (int j = 1; j < ROOT_LINE_MOVES - 1 && next_line[j + 1] != 0; ++j)
            r.line[static_cast<size_t>(j)] = next_line[j + 1];
    } else {
        r.line[1] = entry.reply;
    }
}

void CompleteRootIteration(Engine& e, Side side) {
    RootResults& done = e.root_done;
    done.count = 0;
    done.depth = e.root_now.depth;
    for (int i = 0; i < e.root_now.count; ++i) {
        const RootMoveResult& r = e.root_now.moves[i];
        if (!IsLegalMove(e, side, AsEntry(r))) continue;
        done.moves[done.count++] = r;
    }
    std::stable_sort(done.moves.begin(), done.moves.begin() + done.count,
                     [](const RootMoveResult& a, const RootMoveResult& b) {
                         if (a.exact != b.exact) return a.exact;
                         return a.score > b.score;
                     });
}

// Blind spots -----------------------------------------------------------------------------------

bool IsBlindSpot(const Engine& e, Side side, const TreeEntry& entry) {
    // 1. The moves people overlook: a capture by a piece from afar, and a piece going back.
    const PieceKind kind = e.piece_on[entry.from];
    if (kind == PAWN) return false;
    const bool far_capture = (entry.flags & FLAG_CAPTURE) && e.distance[entry.from][entry.to] >= 3;
    const int from_row = entry.from / 8, to_row = entry.to / 8;
    const bool backward = side == WHITE ? to_row < from_row : to_row > from_row;
    if (!far_capture && !backward) return false;
    // 2. Which of them go unseen is drawn once for the move's search: the same squares stay
    // unseen in every iteration.
    uint32_t h = e.blind_seed ^ (static_cast<uint32_t>(entry.from) * 64u +
                                 static_cast<uint32_t>(entry.to) + (side == WHITE ? 0u : 4096u));
    h *= 2654435761u;
    h ^= h >> 16;
    return static_cast<int>(h % 100u) < e.blind_percent;
}

// The choice ------------------------------------------------------------------------------------

void ChooseAmongRootMoves(Engine& e, Side side) {
    // 1. The last completed iteration; when even the first was cut, the moves it reached.
    if (e.root_done.count == 0 && e.root_now.count > 0) CompleteRootIteration(e, side);
    const RootResults& done = e.root_done;
    if (done.count == 0 || !done.moves[0].exact) return;
    // 2. The candidates: exact scores within the widest difference of the best, each preferred
    // by how little it falls below the best.
    const Level level = PlayedLevel(e);
    const int best = done.moves[0].score;
    std::array<double, MAX_ROOT_MOVES> weight{};
    double total = 0;
    int candidates = 0;
    for (; candidates < done.count; ++candidates) {
        const RootMoveResult& r = done.moves[candidates];
        if (!r.exact || best - r.score > level.widest_difference) break;
        const double steepness = std::max<int>(1, level.steepness);
        weight[static_cast<size_t>(candidates)] = std::exp(-(best - r.score) / steepness);
        total += weight[static_cast<size_t>(candidates)];
    }
    // 3. One drawn by its weight.
    double draw = UnitRandom(e) * total;
    int chosen = 0;
    while (chosen + 1 < candidates && draw >= weight[static_cast<size_t>(chosen)]) {
        draw -= weight[static_cast<size_t>(chosen)];
        ++chosen;
    }
    const RootMoveResult& pick = done.moves[chosen];
    // 4. The chosen move in front of the root list, with its score and line.
    for (int i = e.tree_start[1]; i < e.tree_start[2]; ++i) {
        if (!SameMove(pick, e.tree[i])) continue;
        TreeEntry entry = e.tree[i];
        for (int k = i; k > 0; --k) e.tree[k] = e.tree[k - 1];
        entry.score = pick.score;
        entry.reply = pick.line[1];
        e.tree[0] = entry;
        break;
    }
    e.pv.fill(0);
    for (int j = 0; j < ROOT_LINE_MOVES && pick.line[static_cast<size_t>(j)] != 0; ++j)
        e.pv[static_cast<size_t>(j + 1)] = pick.line[static_cast<size_t>(j)];
    e.root_score = pick.score;
    // 5. Shown as the search's last line, at the depth it was searched to.
    e.search_depth = done.depth;
    e.display->ShowBestLine(e, pick.score, e.pv.data(), DepthMarker::ITERATION_DONE);
}

bool BookInReach(const Engine& e) {
    return AtFullStrength(e) || e.game_count < PlayedLevel(e).book_plies;
}

}  // namespace brisane
