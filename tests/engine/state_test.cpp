// Engine state: start-up and shutdown, the new game, random numbers, recomputation, the clock.
#include <gtest/gtest.h>

#include "../support/board_text.h"
#include "../support/recorder.h"
#include "state/engine.h"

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

// A GUI's clocks (in milliseconds, both sides) become the engine's time control for the side to
// move (in whole seconds): the time it has and the increments it will earn over the moves to go,
// the moves to go (30 for sudden death, at most 200), and the hard limit of the move. A fixed
// move time or no clock at all sets a time per move instead. The other side's clock is left as
// it was.
TEST(SetGuiTimeControl, TheSideToMovesClockInSeconds) {
    constexpr long long NONE = -1;
    const struct {
        long long wtime, btime, winc, binc, movestogo, movetime;
        Side side;
        int16_t on;
        int32_t clock_left;  // of the side (777 and 888 stand for untouched)
        int16_t moves_left;  // of the side (77 and 88 stand for untouched)
        int32_t fixed_move_time;
        int64_t hard_ms;
    } cases[] = {
        // The two clocks differ tenfold: each side gets its own.
        {60000, 6000, 0, 0, 40, NONE, WHITE, 1, 60, 40, 0, 2946},
        {60000, 6000, 0, 0, 40, NONE, BLACK, 1, 6, 40, 0, 266},
        {6000, 60000, 0, 0, 40, NONE, WHITE, 1, 6, 40, 0, 266},
        // Each side earns its own increment over the moves to go.
        {3000, 300000, 100, 2000, 0, NONE, BLACK, 1, 358, 30, 0, 23796},
        {3000, 300000, 100, 2000, 0, NONE, WHITE, 1, 5, 30, 0, 370},
        // Milliseconds become whole seconds, rounded down.
        {999, 1999, 0, 0, 1, NONE, WHITE, 1, 0, 1, 0, 425},
        {999, 1999, 0, 0, 1, NONE, BLACK, 1, 1, 1, 0, 875},
        {0, 0, 0, 0, 0, NONE, WHITE, 1, 0, 30, 0, 10},
        // At most 200 moves to go, at most a million seconds.
        {200000, 5, 0, 0, 500, NONE, WHITE, 1, 200, 200, 0, 1988},
        {999999999999, 5, 0, 0, 0, NONE, WHITE, 1, 1000000, 30, 0, 66666666596},
        // A fixed time for the move, whatever the clocks say; at least a second.
        {60000, 60000, 0, 0, 0, 2500, WHITE, 0, 777, 77, 2, 2470},
        {60000, 60000, 0, 0, 0, 400, BLACK, 0, 888, 88, 1, 370},
        {NONE, NONE, 0, 0, 0, 10, WHITE, 0, 777, 77, 1, 1},
        // No clock for the side to move: no limit.
        {NONE, 5000, 0, 0, 0, NONE, WHITE, 0, 777, 77, UNLIMITED_MOVE_SECONDS, 0},
        {NONE, NONE, 0, 0, 0, NONE, BLACK, 0, 888, 88, UNLIMITED_MOVE_SECONDS, 0},
    };
    for (const auto& c : cases) {
        Engine e;
        e.time_control_on = 1 - c.on;
        e.clock_left = {777, 888};
        e.moves_left = {77, 88};
        e.fixed_move_time = 0;
        GuiClock clock;
        clock.time = {c.wtime, c.btime};
        clock.increment = {c.winc, c.binc};
        clock.moves_to_go = c.movestogo;
        clock.move_time = c.movetime;
        const std::string name = std::string(c.side == WHITE ? "White" : "Black") +
                                 " to move, wtime " + std::to_string(c.wtime) + " btime " +
                                 std::to_string(c.btime) + " movetime " +
                                 std::to_string(c.movetime);
        EXPECT_EQ(SetGuiTimeControl(e, c.side, clock), c.hard_ms) << name;
        EXPECT_EQ(e.time_control_on, c.on) << name;
        EXPECT_EQ(e.clock_left[c.side], c.clock_left) << name;
        EXPECT_EQ(e.moves_left[c.side], c.moves_left) << name;
        if (c.on) {
            EXPECT_EQ(e.period_moves, c.moves_left) << name;
        } else {
            EXPECT_EQ(e.fixed_move_time, c.fixed_move_time) << name;
        }
        const Side other = opponent_of[c.side];
        EXPECT_EQ(e.clock_left[other], other == WHITE ? 777 : 888) << name;
        EXPECT_EQ(e.moves_left[other], other == WHITE ? 77 : 88) << name;
    }
}

// The engine mode's reserves for the GUI's overhead: a fixed move time keeps 30 ms (but for the
// last millisecond), a clock a tenth of itself up to 1000 ms, and 50 ms more. With one move to go
// and no increment the hard limit is half of what the reserve leaves.
TEST(SetGuiTimeControl, ReservesForTheGuisOverhead) {
    constexpr long long NONE = -1;
    const struct {
        long long time, movetime;
        int64_t hard_ms;
    } cases[] = {
        {NONE, 1000, 970},
        {NONE, 100, 70},
        {NONE, 31, 1},
        {NONE, 30, 1},
        // time / 10 + 50 kept up to 10 s, then 1050.
        {9990, NONE, (9990 - 999 - 50) / 2},
        {10000, NONE, (10000 - 1000 - 50) / 2},
        {20000, NONE, (20000 - 1000 - 50) / 2},
        {1000, NONE, (1000 - 100 - 50) / 2},
        {100, NONE, 20},
    };
    for (const auto& c : cases) {
        Engine e;
        GuiClock clock;
        clock.time = {c.time, c.time};
        clock.moves_to_go = 1;
        clock.move_time = c.movetime;
        EXPECT_EQ(SetGuiTimeControl(e, WHITE, clock), c.hard_ms)
            << "time " << c.time << ", movetime " << c.movetime;
    }
}

// After an iteration: no extra time while the score holds and the best move leads the second by
// more than 250; a budget more for a close second or a slipping score, three for a falling one.
TEST(TimeLimits, TheIterationsExtraTimeByTheSecondBestAndTheScore) {
    const struct {
        int16_t root, prior, second;
        int32_t bonus;  // in budgets
    } cases[] = {
        {300, 300, 300 - 251, 0}, {300, 300, 300 - 250, 1}, {300, 300, 300 - 249, 1},
        {300, 319, -1000, 0},     {300, 320, -1000, 1},     {300, 359, -1000, 1},
        {300, 360, -1000, 3},
    };
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    e->time_budget = 7;
    e->score_margin = 20;
    for (const auto& c : cases) {
        e->root_score = c.root;
        e->prior_score = c.prior;
        EXPECT_EQ(IterationBonusTime(*e, c.second), c.bonus * 7)
            << "root " << c.root << ", prior " << c.prior << ", second " << c.second;
    }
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

// Elapsed seconds as UpdateClock sees them on a search of the given depth, with the given budget
// and extra time: whether the clock stops the search.
bool ClockStops(Engine& e, Recorder& rec, int16_t depth, int32_t budget, int32_t bonus,
                int32_t elapsed) {
    e.search_depth = depth;
    e.time_budget = budget;
    e.bonus_time = bonus;
    e.move_start_time = rec.now - elapsed;
    e.last_elapsed_time = 0;
    e.stop_search = 0;
    UpdateClock(e, CLOCK_CHECK);
    return e.stop_search != 0;
}

// No limit cuts the first iteration (nor a search that has not begun one): a search stopped by
// its clock still has a searched move to play. From the second iteration on, a budget and its
// extra time that are spent stop it.
TEST(TimeLimits, TheFirstIterationFinishesPastEveryLimit) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    const struct {
        int16_t depth;
        int32_t elapsed;  // seconds; the budget is 2 and nothing extra is granted
        bool must_finish, stopped;
    } cases[] = {
        {0, 500, true, false}, {1, 3, true, false}, {1, 500, true, false},
        {2, 2, false, false},  {2, 3, false, true}, {9, 500, false, true},
    };
    for (const auto& c : cases) {
        e->search_depth = c.depth;
        EXPECT_EQ(MustFinishIteration(*e), c.must_finish) << "depth " << c.depth;
        EXPECT_EQ(ClockStops(*e, rec, c.depth, 2, 0, c.elapsed), c.stopped)
            << "depth " << c.depth << ", " << c.elapsed << " s spent of 2";
    }
}

// A root that fails low earns ten budgets of extra time, both when the whole iteration fails low
// and when the move about to be searched finds the root below its window; the clock then stops
// the search only once the budget and the ten more are spent.
TEST(TimeLimits, AFailingLowRootEarnsTenBudgets) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    const struct {
        int32_t budget, elapsed;
        bool failed_low, stopped;
    } cases[] = {
        {2, 3, false, true},   {2, 3, true, false},   {2, 22, true, false},
        {2, 23, true, true},   {30, 31, false, true}, {30, 330, true, false},
        {30, 331, true, true}, {0, 1, true, true},  // nothing to multiply: nothing extra
    };
    for (const auto& c : cases) {
        const std::string name = "budget " + std::to_string(c.budget) + ", " +
                                 std::to_string(c.elapsed) + " s spent" +
                                 (c.failed_low ? ", failed low" : "");
        e->time_budget = c.budget;
        EXPECT_EQ(FailLowBonusTime(*e), 10 * c.budget) << name;
        const int32_t bonus = c.failed_low ? FailLowBonusTime(*e) : 0;
        EXPECT_EQ(ClockStops(*e, rec, 3, c.budget, bonus, c.elapsed), c.stopped) << name;
        // The root move's extra time: below the window is a fail low, whatever the scores say.
        e->prior_score = 40;
        e->score_margin = 20;
        const TreeEntry entry{12, 28, 500, 0, 0};
        EXPECT_EQ(RootBonusTime(*e, -301, -300, entry), FailLowBonusTime(*e)) << name;
        EXPECT_EQ(RootBonusTime(*e, 41, 41, entry), 0) << name << ": inside the window";
    }
}

// The engine mode's hard deadline counts from the search's start, or from the ponderhit that
// makes a pondering search the engine's own move; 0 is none. The clock is read only when there
// is a deadline.
TEST(HardDeadline, PassesAtItsLimitAndReadsTheClockOnlyWithOne) {
    const struct {
        int64_t limit_ms;
        int64_t ponderhit_at_ms;  // -1: started with the search
        int64_t elapsed_ms;
        bool passed;
        int clock_reads;  // by the start and the test together
    } cases[] = {
        {0, -1, 99999, false, 0}, {596, -1, 595, false, 1},  {596, -1, 596, true, 1},
        {596, -1, 9000, true, 1}, {0, 300, 99999, false, 0}, {500, 300, 799, false, 2},
        {500, 300, 800, true, 2}, {1, 0, 1, true, 2},
    };
    for (const auto& c : cases) {
        const std::string name = "limit " + std::to_string(c.limit_ms) + " ms, ponderhit at " +
                                 std::to_string(c.ponderhit_at_ms) + ", " +
                                 std::to_string(c.elapsed_ms) + " ms elapsed";
        int reads = 0;
        HardDeadline deadline;
        if (c.ponderhit_at_ms < 0) {
            deadline.Start(c.limit_ms);
        } else {
            deadline.Start(0);  // pondering: no deadline until the ponderhit
            EXPECT_FALSE(deadline.Passed([&] { return ++reads, int64_t{999999}; })) << name;
            deadline.StartAtPonderHit(c.limit_ms, [&] { return ++reads, c.ponderhit_at_ms; });
        }
        EXPECT_EQ(deadline.Passed([&] { return ++reads, c.elapsed_ms; }), c.passed) << name;
        EXPECT_EQ(reads, c.clock_reads) << name;
    }
}

}  // namespace
}  // namespace brisane
