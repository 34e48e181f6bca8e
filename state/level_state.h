// What the engine keeps for a search below full strength and for several exact root scores: the
// level's limits for one move, and the root moves' exact scores and lines, of the iteration
// being searched and of the last one completed.
#pragma once

#include <array>
#include <cstdint>

#include "state/types.h"

namespace brisane {

// The root list holds at most this many moves (a position has at most 218 legal ones).
constexpr int MAX_ROOT_MOVES = 256;
// Moves of a root move's line kept for showing it.
constexpr int ROOT_LINE_MOVES = 16;
// The most root moves shown with their lines at once.
constexpr int MAX_MULTI_PV = 64;

// One root move as an iteration searched it.
struct RootMoveResult {
    int16_t from = 0;
    int16_t to = 0;
    uint16_t flags = 0;
    int16_t score = 0;
    bool exact = false;                        // the score is exact, not a bound
    std::array<Move, ROOT_LINE_MOVES> line{};  // the move and the line that follows, ended by 0
};

// The root moves of one iteration, in the order they were searched.
struct RootResults {
    int16_t count = 0;
    int16_t depth = 0;  // the iteration's depth (0: none)
    std::array<RootMoveResult, MAX_ROOT_MOVES> moves{};
};

struct LevelSearchState {
    // How far above the node budget the level's blend reaches, toward the next level, in
    // thousandths (a rating between two levels plays between them).
    int16_t level_blend = 0;
    // Root moves wanted with exact scores (MultiPV in the engine mode).
    int16_t multi_pv = 1;
    // The deepest iteration a level may search (the engine mode's depth and mate limits; 0:
    // no cap but the search's own).
    int16_t level_depth_cap = 0;

    // For the move being searched (all 0 at full strength with one line) ---------------------
    bool exact_root_scores = false;  // each root move searched with the window lowered
    int16_t choice_gap = 0;          // how far below the best the lowered window reaches
    int32_t level_node_budget = 0;   // nodes this move's search may visit (0: no budget)
    int16_t blind_percent = 0;       // share of the blind-spot moves not seen
    uint32_t blind_seed = 0;         // which of them, fixed for the move's whole search

    RootResults root_now;   // the iteration being searched
    RootResults root_done;  // the last iteration completed
};

}  // namespace brisane
