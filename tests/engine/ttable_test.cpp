// The transposition table: depth rule, separate tables per side, replacement and rehash rules,
// the lower-bound rule.
#include "state/ttable.h"

#include <gtest/gtest.h>

#include "../support/board_text.h"

namespace brisane {
namespace {

using testing::NewEngine;

// Holds the return value of one lookup beside the three values it can write; alpha goes in as well
// as out.
struct Probe {
    int result;
    int16_t alpha;
    int16_t score;
    Move move;
};

// Score and move start at 0, so a 0 afterwards can mean the lookup wrote nothing there.
Probe Look(Engine& e, Side side, int depth, int16_t alpha = -100) {
    Probe p{0, alpha, 0, 0};
    p.result = LookUpTTable(e, side, depth, p.alpha, p.score, p.move);
    return p;
}

TEST(TTable, DepthRuleAndSides) {
    auto e = NewEngine();
    // 37 lies inside the window -100..100, so it is stored as exact. Depth 3 then answers requests
    // for 3 and 1, but not 4.
    StoreInTTable(*e, WHITE, 37, 3, -100, 100, 0x0C1C);
    EXPECT_EQ(Look(*e, WHITE, 3).result, PROBE_EXACT);
    EXPECT_EQ(Look(*e, WHITE, 3).score, 37);
    EXPECT_EQ(Look(*e, WHITE, 3).move, 0x0C1C);
    EXPECT_EQ(Look(*e, WHITE, 1).result, PROBE_EXACT);
    EXPECT_EQ(Look(*e, WHITE, 4).result, PROBE_MISS);
    EXPECT_EQ(Look(*e, BLACK, 1).result, PROBE_MISS);  // the other side's table
}

TEST(TTable, FlagsFromTheWindow) {
    const struct {
        int16_t score, alpha, beta;
        uint8_t flags;
    } cases[] = {
        {50, -100, 100, TT_EXACT}, {150, -100, 100, TT_LOWER}, {-150, -100, 100, TT_UPPER}};
    for (const auto& c : cases) {
        // A new engine for each case, since all three would land in the same slot.
        auto e = NewEngine();
        StoreInTTable(*e, WHITE, c.score, 2, c.alpha, c.beta, 1);
        EXPECT_EQ(e->ttable[WHITE][e->hash_key & 0x7FF].flags, c.flags) << c.score;
    }
}

TEST(TTable, LowerBoundRaisesAlphaOnlyWhenAbove) {
    auto e = NewEngine();
    StoreInTTable(*e, WHITE, 150, 2, -100, 100, 1);  // a lower bound of 150
    Probe p = Look(*e, WHITE, 2, 40);
    EXPECT_EQ(p.result, PROBE_HIT);
    // Alpha rises to one below the bound, 150 - 1 = 149. An alpha of 200 is already above that and
    // stays, though the result is still a hit.
    EXPECT_EQ(p.alpha, 149);
    EXPECT_EQ(p.score, 0);  // the score is left alone
    p = Look(*e, WHITE, 2, 200);
    EXPECT_EQ(p.result, PROBE_HIT);
    EXPECT_EQ(p.alpha, 200);
}

TEST(TTable, DeeperEntryOfTheSamePositionIsKept) {
    auto e = NewEngine();
    StoreInTTable(*e, WHITE, 11, 5, -100, 100, 1);
    // The position has not changed, so key and check match the first store; depth 2 must not
    // displace depth 5.
    StoreInTTable(*e, WHITE, 22, 2, -100, 100, 2);
    const TTableEntry& t = e->ttable[WHITE][e->hash_key & 0x7FF];
    EXPECT_EQ(t.depth, 5);
    EXPECT_EQ(t.score, 11);
}

TEST(TTable, SevenDeeperSlotsOfOthersLoseTheSeventh) {
    auto e = NewEngine();
    const uint32_t home = e->hash_key & 0x7FF;
    // Seven consecutive slots with deeper entries of other positions.
    for (uint32_t i = 0; i < 7; ++i) {
        // The mask wraps the run at the table's end: from home 2045 the slots are 2045, 2046,
        // 2047, 0, 1, 2, 3.
        TTableEntry& t = e->ttable[WHITE][(home + i) & 0x7FF];
        t.check = 1000 + i;
        t.depth = 9;
        t.flags = TT_EXACT;
    }
    StoreInTTable(*e, WHITE, 5, 3, -100, 100, 7);
    EXPECT_EQ(e->ttable[WHITE][(home + 6) & 0x7FF].check, e->hash_check);
    EXPECT_EQ(Look(*e, WHITE, 3).result, PROBE_EXACT);
    // The first six still answer for their positions.
    const uint32_t saved_check = e->hash_check;
    for (uint32_t i = 0; i < 6; ++i) {
        // Only the check changes; the key still leads to the same home slot, so entry i is found i
        // slots further on.
        e->hash_check = 1000 + i;
        EXPECT_EQ(Look(*e, WHITE, 9).result, PROBE_EXACT) << i;
    }
    e->hash_check = saved_check;
}

TEST(TTable, ShallowerSlotIsReplacedWhateverItHolds) {
    auto e = NewEngine();
    const uint32_t home = e->hash_key & 0x7FF;
    TTableEntry& t = e->ttable[WHITE][home];
    t.check = 4242;
    // Equal depth is enough to be replaced: 2 against 2.
    t.depth = 2;
    StoreInTTable(*e, WHITE, 5, 2, -100, 100, 7);
    EXPECT_EQ(t.check, e->hash_check);
}

TEST(TTable, NothingHitsAfterClearing) {
    auto e = NewEngine();
    StoreInTTable(*e, WHITE, 5, 4, -100, 100, 7);
    ClearTTable(*e);
    // Depths 1 to 4 would have hit the depth 4 entry before the clearing.
    for (int depth = 1; depth < 10; ++depth) EXPECT_EQ(Look(*e, WHITE, depth).result, PROBE_MISS);
}

}  // namespace
}  // namespace brisane
