// The engine object: every variable of the engine under its own name, grouped in plain structs
// (the position first, state/position.h), and the operations on the state as a whole (random
// numbers, clearing).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "state/display.h"
#include "state/eval_state.h"
#include "state/history.h"
#include "state/level_state.h"
#include "state/mechanics_state.h"
#include "state/options.h"
#include "state/position.h"
#include "state/square_set.h"
#include "state/tables.h"
#include "state/time_control.h"
#include "state/types.h"

namespace brisane {

// Sizes ----------------------------------------------------------------------------------------
constexpr int TREE_SIZE = 2000;
constexpr int TTABLE_SLOTS = 2048;  // per side to move
// Deepest nominal iteration the search may run. A search at depth d expands nodes up to ply
// d + 11, evaluates one ply further, and such a node writes one index beyond its own ply.
constexpr int MAX_SEARCH_DEPTH = 29;
constexpr int MAX_PLY = 48;  // size of the per-ply arrays (largest index used: 42)

// Invariants checked in debug builds (assert is compiled out in Release) -----------------------
// A ply whose entries (and the next ply's) lie within the per-ply arrays.
constexpr bool PlyInArrays(int ply) {
    return ply >= 1 && ply + 1 < MAX_PLY;
}
constexpr bool InTree(int index) {
    return index >= 0 && index < TREE_SIZE;
}

// What a node of the search hands on, one record per ply (the root's is plies[1]; plies[0] stands
// for the move selection above the root). A node reads its own record, which its parent wrote
// just before searching it, and its parent's; it writes its child's record before each child.
struct PlyRecord {
    // Written by the parent for the node.
    int16_t list_start = 0;    // where the node's list starts in the tree: the parent's list end
    Move table_move = 0;       // tried first: the reply the last search of the move found, or the
                               // table's move when the node's probe hits
    int16_t move_gain = 0;     // what the move that led here gained (the evaluation's estimate)
    int16_t capture = 0;       // the move that led here captured
    int16_t pawn_advance = 0;  // the move that led here took a pawn to the row before the last
    // Written by the node.
    int16_t in_check = 0;    // the side to move is in check (from the node's evaluation)
    int16_t move_score = 0;  // the ordering score of the move being searched: a child stopped
                             // by the abort returns it
};

// The move tree and the per-ply arrays of the search (the history is in state/history.h). The
// killers and the principal move of a ply order the lists of every node at that ply; the
// evaluation leaves its positional part and the check marker of each ply for the nodes below.
struct TreeState {
    TreeEntry* tree = nullptr;  // block of 2000
    std::array<int16_t, MAX_PLY + 1> tree_start{};
    std::array<Move, MAX_PLY> pv{};
    std::array<Move, MAX_PLY> prior_pv{};
    std::array<Move, MAX_PLY> killer1{};
    std::array<Move, MAX_PLY> killer2{};
    std::array<Move, MAX_PLY> killer3{};
    std::array<PlyRecord, MAX_PLY> plies{};
    std::array<int16_t, MAX_PLY> check_marker{};
    std::array<int16_t, MAX_PLY> positional_score{};
    TTableEntry (*ttable)[TTABLE_SLOTS] = nullptr;  // block [2][2048], WHITE's table first
};

// One and two plies past the horizon a node is scored in full only when its estimate lies within
// lazy_margin of the window; every new game sets it to this (further out: DEEP_LAZY_MARGIN).
constexpr int16_t LAZY_MARGIN = 90;

// State shared by the move mechanics and the evaluation.
struct SharedScoreState {
    int16_t last_move_gain = 0;
    std::array<int16_t, 2> hung_count{};
    int16_t stage = -1;
    int16_t ending_stage = -1;
    std::array<int16_t, 2> minors_developed{};
    int16_t lazy_margin = LAZY_MARGIN;
};

// Options and game-state flags.
// Levels of play, weakest first; the last is full strength.
constexpr int LEVEL_COUNT = 13;

struct OptionState {
    Side computer_side = BLACK;
    Side opponent_side = WHITE;
    Side side_to_move = WHITE;
    bool game_over = false;
    bool force_mode = false;
    bool both_sides = false;
    bool easy_mode = DEFAULT_EASY_MODE;
    bool hash_enabled = DEFAULT_HASH_TABLE;
    bool beep_enabled = DEFAULT_BEEP;
    bool reverse_board = DEFAULT_REVERSE_BOARD;
    bool stats_window_open = false;
    bool stop_search = false;
    // Scores vary by 0 to random_range - 1 points (0: not at all).
    int16_t random_range = DEFAULT_RANDOM_PLAY ? RANDOM_SCORE_RANGE : 0;
    Move hint_move = MakeMove(12, 20);
    bool book = false;  // an opening book is in use
    int16_t level =
        LEVEL_COUNT - 1;  // the level of play (state/levels.h); the last is full strength
};

// Search limits and the move selection's running figures.
struct LimitState {
    int16_t max_search_depth = MAX_SEARCH_DEPTH;
    int16_t a_window = DEFAULT_WINDOW;
    int16_t b_window = DEFAULT_WINDOW;
    int16_t contempt = DEFAULT_CONTEMPT;
    int16_t rehash_limit = 6;
    int16_t search_depth = 0;
    int16_t prior_score = 0;
    int16_t score_margin = 20;
    int16_t root_score = 0;
    int16_t root_alpha = 0;
    int16_t root_beta = 0;
    int16_t root_repetitions = 0;
    int16_t sel_depth = 0;  // deepest ply the current move selection has reached (for reports)
};

// Clock and time control; times are whole seconds.
struct ClockState {
    int16_t time_control_on = 0;
    int16_t period_moves = 60;
    int16_t period_minutes = 5;
    int16_t time_overhead = 0;
    std::array<int16_t, 2> moves_left{};
    std::array<int32_t, 2> clock_left{};
    int32_t fixed_move_time = 0;
    int32_t move_start_time = 0;
    int32_t elapsed_time = 0;
    int32_t last_elapsed_time = 0;
    int32_t node_count = 0;
    int32_t time_budget = 0;
    int32_t bonus_time = 0;
    int32_t ponder_time = 0;
    int32_t next_time_check = 0;
    int32_t nodes_per_second = 0;
};

// The node count runs past 2^31 in a long think (some twenty minutes on the user's time): it wraps
// around, and the next clock check is due when the count has passed it in wrapped order.
inline int32_t AddNodes(int32_t count, int32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(n));
}
inline bool NodesPassed(int32_t count, int32_t mark) {
    return static_cast<int32_t>(static_cast<uint32_t>(count) - static_cast<uint32_t>(mark)) > 0;
}

// Where the engine's memory blocks come from: one zero-filled block of `bytes` for block number
// `block` (1 to 9, in the order StartEngine obtains them; BOOK_BLOCK for the opening book), or
// null when there is no memory. The blocks are released with std::free. Tests pass one that
// fails at a chosen block.
using BlockAllocator = void* (*)(size_t bytes, int block);
// The allocator every engine starts with: std::calloc.
void* ZeroFilledBlock(size_t bytes, int block);

// The engine ------------------------------------------------------------------------------------
struct Engine : Position,
                TreeState,
                HistoryState,
                SharedScoreState,
                OptionState,
                LimitState,
                ClockState,
                EvalState,
                NotationState,
                BookState,
                LevelSearchState {
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The nine memory blocks, in the order StartEngine obtains them.
    uint8_t (*next_direction)[64][64] = nullptr;  // [8 types][64][64]
    uint8_t (*next_square)[64][64] = nullptr;     // [8 types][64][64]
    int16_t (*distance)[64] = nullptr;            // [64][64] king steps
    int16_t (*taxicab_distance)[64] = nullptr;    // [64][64] rows plus columns
    void* blocks[9]{};

    uint32_t random_state = 0;  // the shared pseudo-random generator

    Display* display;  // never null: a silent display until the caller sets its own
    BlockAllocator allocate_block = ZeroFilledBlock;

    const TreeEntry& root_best() const { return tree[0]; }
};

// Operations on the state as a whole ----------------------------------------------------------
void SeedRandom(Engine& e, uint32_t seed);
int16_t NextRandom(Engine& e);
void ClearTTable(Engine& e);

// Start-up and new game (the clocks are in engine/time_control.h) ---------------------------
// Returns 0 on success, 1 when a memory block cannot be obtained.
int16_t StartEngine(Engine& e);
void StopEngine(Engine& e);
void StartNewGame(Engine& e);

// Precomputed tables ---------------------------------------------------------------------------
void ComputeDistances(Engine& e);
void BuildMoveTables(Engine& e);

}  // namespace brisane
