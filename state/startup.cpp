// Engine start-up and shutdown, and the new-game reset.
#include <cstdlib>
#include <cstring>

#include "state/controls.h"
#include "state/engine.h"
#include "state/scores.h"
#include "state/time_control.h"

namespace brisane {

namespace {

// Sizes of the nine blocks in the order they are obtained.
constexpr std::array<size_t, 9> block_bytes = {
    2 * HISTORY_SIZE,                            // history
    8 * 64 * 64,                                 // next_direction
    8 * 64 * 64,                                 // next_square
    64 * 64 * sizeof(int16_t),                   // distance
    64 * 64 * sizeof(int16_t),                   // taxicab_distance
    2 * 7 * 64 * sizeof(HashKeyPair),            // hash_keys
    TREE_SIZE * sizeof(TreeEntry),               // tree
    GAME_RECORD_SIZE * sizeof(GameRecordEntry),  // game_record
    2 * TTABLE_SLOTS * sizeof(TTableEntry),      // ttable
};

void BindBlocks(Engine& e) {
    e.history = static_cast<uint8_t(*)[HISTORY_SIZE]>(e.blocks[0]);
    e.next_direction = static_cast<uint8_t(*)[64][64]>(e.blocks[1]);
    e.next_square = static_cast<uint8_t(*)[64][64]>(e.blocks[2]);
    e.distance = static_cast<int16_t(*)[64]>(e.blocks[3]);
    e.taxicab_distance = static_cast<int16_t(*)[64]>(e.blocks[4]);
    e.hash_keys = static_cast<HashKeyPair(*)[7][64]>(e.blocks[5]);
    e.tree = static_cast<TreeEntry*>(e.blocks[6]);
    e.game_record = static_cast<GameRecordEntry*>(e.blocks[7]);
    e.ttable = static_cast<TTableEntry(*)[TTABLE_SLOTS]>(e.blocks[8]);
}

}  // namespace

void* ZeroFilledBlock(size_t bytes, int /*block*/) {
    return std::calloc(1, bytes);
}

int16_t StartEngine(Engine& e) {
    // 1. The nine zero-filled blocks; the first failure ends the start-up.
    for (int i = 0; i < 9; ++i) {
        e.blocks[i] = e.allocate_block(block_bytes[i], i + 1);
        if (e.blocks[i] == nullptr) return 1;
    }
    BindBlocks(e);
    // 2. No time control yet: the new game installs the default one.
    e.fixed_move_time = 0;
    e.time_control_on = 0;
    e.time_overhead = 0;
    // 3. The tables.
    ComputeDistances(e);
    BuildMoveTables(e);
    // 4. A new game.
    StartNewGame(e);
    // 5. Options.
    SetEasyMode(e, DEFAULT_EASY_MODE);
    SetHashTable(e, DEFAULT_HASH_TABLE);
    return 0;
}

void StopEngine(Engine& e) {
    for (void*& block : e.blocks) {
        std::free(block);
        block = nullptr;
    }
    BindBlocks(e);
}

void StartNewGame(Engine& e) {
    // 1. Force the evaluation to recompute its stage weights.
    e.stage = -1;
    e.ending_stage = -1;
    // 2. Close the statistics window: a new game starts with it closed.
    if (e.stats_window_open) {
        e.display->CloseStatsWindow(e);
        e.stats_window_open = false;
    }
    // 3-7. Counters, limits and options.
    e.last_elapsed_time = 0;
    e.node_count = 0;
    SetAWindow(e, DEFAULT_WINDOW);
    SetBWindow(e, DEFAULT_WINDOW);
    e.lazy_margin = LAZY_MARGIN;
    SetMaxSearchDepth(e, MAX_SEARCH_DEPTH);
    e.both_sides = false;
    SetReverseBoard(e, DEFAULT_REVERSE_BOARD);
    e.game_over = false;
    e.force_mode = false;
    SetRandomPlay(e, DEFAULT_RANDOM_PLAY);
    SetContempt(e, DEFAULT_CONTEMPT);
    SetBeep(e, DEFAULT_BEEP);
    SetEasyMode(e, DEFAULT_EASY_MODE);
    SetHashTable(e, DEFAULT_HASH_TABLE);
    e.hint_move = MakeMove(12, 20);
    // 8-11. Nothing before the root, no development; computer Black.
    e.positional_score[0] = INFINITE_SCORE;
    e.plies.fill(PlyRecord{});
    e.plies[0].move_score = INFINITE_SCORE;
    e.minors_developed[WHITE] = e.minors_developed[BLACK] = 0;
    SetComputerSide(e, BLACK);
    // 12. An empty tree.
    for (int i = 0; i < TREE_SIZE; ++i) e.tree[i].from = e.tree[i].to = 0;
    // 13. The transposition table starts empty, probed over six further slots.
    e.rehash_limit = 6;
    ClearTTable(e);
    // 14. The same hash keys in every game.
    SeedRandom(e, 1);
    for (Side s = WHITE; s <= BLACK; ++s)
        for (PieceKind k = PAWN; k <= KING; ++k)
            for (int q = 0; q < 64; ++q) {
                const uint32_t r1 = static_cast<uint32_t>(NextRandom(e));
                const uint32_t r2 = static_cast<uint32_t>(NextRandom(e));
                const uint32_t r3 = static_cast<uint32_t>(NextRandom(e));
                const uint32_t r4 = static_cast<uint32_t>(NextRandom(e));
                e.hash_keys[s][k][q].key = r1 + r2 * 65536u;
                e.hash_keys[s][k][q].check = r3 + r4 * 65536u;
            }
    // 15. The starting position.
    e.moved_count.fill(0);
    e.side_on = initial_side_on;
    e.piece_on = initial_piece_on;
    // 16. Time control: keep one that is set, else install 60 moves in 5 minutes.
    KeepOrInstallTimeControl(e);
    // 17-19. A fresh position on the starting board (no record, no repetitions, nothing
    // castled), start the clock, show the board.
    SetUpFreshPosition(e);
    e.move_start_time = e.display->Now();
    UpdateClock(e, CLOCK_RESTART);
    e.display->UpdateBoardDisplay(e, 0, 0, Redraw::WholeBoard, 0);
}

}  // namespace brisane
