// Engine state: start-up and shutdown, the new game, random numbers, recomputation, the clock.
#include <gtest/gtest.h>

#include "../support/board_text.h"
#include "../support/recorder.h"
#include "engine/engine.h"

namespace brisane {
namespace {

using testing::NewEngine;
using testing::Recorder;

TEST(Random, FirstValueAfterSeedOne) {
    Engine e;
    SeedRandom(e, 1);
    EXPECT_EQ(NextRandom(e), 41);
}

TEST(StartNewGame, InitialPositionState) {
    auto e = NewEngine();
    for (Side s = WHITE; s <= BLACK; ++s) {
        EXPECT_EQ(e->piece_count[s], 15);
        EXPECT_EQ(e->material[s], 5610);
        EXPECT_EQ(e->pawn_material[s], 800);
        for (int file = 0; file < 8; ++file) EXPECT_EQ(e->pawn_count[s][file], 1);
    }
    // King first, then the others by ascending square.
    EXPECT_EQ(e->piece_list[WHITE][0], 4);
    EXPECT_EQ(e->piece_list[WHITE][1], 0);
    EXPECT_EQ(e->piece_list[WHITE][4], 3);
    EXPECT_EQ(e->piece_list[WHITE][8], 8);
    EXPECT_EQ(e->ep_square, -1);
    EXPECT_EQ(e->game_count, 0);
    EXPECT_EQ(e->repetition_start, 1);
    for (int i = 0; i < TREE_SIZE; ++i) ASSERT_TRUE(e->tree[i].from == 0 && e->tree[i].to == 0);
    EXPECT_EQ(e->hint_move, 0x0C14);
    EXPECT_EQ(e->computer_side, BLACK);
}

TEST(StartNewGame, HashIsXorOfTheThirtyTwoKeysAndRepeats) {
    auto e = NewEngine();
    uint32_t key = 0, check = 0;
    for (int q = 0; q < 64; ++q)
        if (initial_side_on[q] != NEUTRAL) {
            key ^= e->hash_keys[initial_side_on[q]][initial_piece_on[q]][q].key;
            check ^= e->hash_keys[initial_side_on[q]][initial_piece_on[q]][q].check;
        }
    EXPECT_EQ(e->hash_key, key);
    EXPECT_EQ(e->hash_check, check);
    // The first pair drawn: WHITE PAWN on a1 from draws 1-2 (key) and 3-4 (check).
    Engine r;
    SeedRandom(r, 1);
    const uint32_t r1 = NextRandom(r), r2 = NextRandom(r), r3 = NextRandom(r), r4 = NextRandom(r);
    EXPECT_EQ(e->hash_keys[WHITE][PAWN][0].key, r1 + r2 * 65536u);
    EXPECT_EQ(e->hash_keys[WHITE][PAWN][0].check, r3 + r4 * 65536u);
    EXPECT_EQ(e->hash_keys[WHITE][NO_PIECE][0].key, 0u);
    StartNewGame(*e);
    EXPECT_EQ(e->hash_key, key);
    EXPECT_EQ(e->hash_check, check);
}

TEST(RecomputeIncrementalState, LoneKing) {
    auto e = NewEngine("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    EXPECT_EQ(e->piece_count[BLACK], 0);
    EXPECT_EQ(e->material[BLACK], 1200);
    EXPECT_EQ(e->piece_list[BLACK][0], 60);
}

TEST(ClearTTable, OnlyWithHashEnabled) {
    auto e = NewEngine();
    e->ttable[WHITE][5].depth = 3;
    e->ttable[BLACK][7].depth = 4;
    e->hash_enabled = 0;
    ClearTTable(*e);
    EXPECT_EQ(e->ttable[WHITE][5].depth, 3);
    e->hash_enabled = 1;
    ClearTTable(*e);
    EXPECT_EQ(e->ttable[WHITE][5].depth, 0);
    EXPECT_EQ(e->ttable[BLACK][7].depth, 0);
}

// Block number failing_block cannot be obtained; every other one can.
int failing_block = 0;
void* FailingAllocator(size_t bytes, int block) {
    return block == failing_block ? nullptr : ZeroFilledBlock(bytes, block);
}

TEST(StartEngine, FailureAtABlockKeepsOnlyTheBlocksObtained) {
    for (int fail = 1; fail <= 9; ++fail) {
        Engine e;
        failing_block = fail;
        e.allocate_block = FailingAllocator;
        EXPECT_EQ(StartEngine(e), 1);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(e.blocks[i] != nullptr, i < fail - 1) << fail << " " << i;
        StopEngine(e);
        for (void* b : e.blocks) EXPECT_EQ(b, nullptr);
        StopEngine(e);  // twice is harmless
    }
}

TEST(TimeControl, DefaultsAndReset) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    EXPECT_EQ(e->time_control_on, 1);
    EXPECT_EQ(e->period_moves, 60);
    EXPECT_EQ(e->period_minutes, 5);
    EXPECT_EQ(e->time_overhead, 1);
    EXPECT_EQ(e->moves_left[WHITE], 60);
    EXPECT_EQ(e->clock_left[BLACK], 300);
    EXPECT_EQ(e->elapsed_time, 0);
    // A time control that is set survives a new game, which only restarts the period.
    e->period_moves = 40;
    e->period_minutes = 2;
    e->moves_left[WHITE] = 3;
    StartNewGame(*e);
    EXPECT_EQ(e->moves_left[WHITE], 40);
    EXPECT_EQ(e->clock_left[WHITE], 120);
    // A fixed time per move is kept too.
    e->time_control_on = 0;
    ResetTimeControl(*e);
    EXPECT_EQ(e->fixed_move_time, 120);
    StartNewGame(*e);
    EXPECT_EQ(e->time_control_on, 0);
    EXPECT_EQ(e->fixed_move_time, 120);
}

TEST(UpdateClock, OncePerSecondAndTheFirstIterationIsNeverCut) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    const int shown = rec.clocks;
    UpdateClock(*e, CLOCK_CHECK);
    UpdateClock(*e, CLOCK_CHECK);
    EXPECT_EQ(rec.clocks, shown);  // same second: no update
    UpdateClock(*e, CLOCK_RESTART);
    EXPECT_EQ(rec.clocks, shown + 1);
    rec.now += 1;
    UpdateClock(*e, CLOCK_CHECK);
    EXPECT_EQ(rec.clocks, shown + 2);
    EXPECT_EQ(e->elapsed_time, 1);

    e->time_budget = 2;
    e->bonus_time = 0;
    e->search_depth = 1;
    rec.now += 100;
    UpdateClock(*e, CLOCK_CHECK);
    EXPECT_EQ(e->stop_search, 0);
    e->search_depth = 2;
    rec.now += 1;
    UpdateClock(*e, CLOCK_CHECK);
    EXPECT_EQ(e->stop_search, 1);

    // A clock that runs backwards gives no negative time.
    rec.now -= 1000;
    UpdateClock(*e, CLOCK_RESTART);
    EXPECT_EQ(e->elapsed_time, 0);
}

}  // namespace
}  // namespace brisane
