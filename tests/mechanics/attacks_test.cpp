// Attack tests and attack maps.
#include "mechanics/attacks.h"

#include <gtest/gtest.h>

#include "../support/board_text.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::NewEngine;
using testing::PerftFens;
using testing::Sq;
using testing::VisitTree;

// The attacking side is given apart from the side to move: Black's attack on f6 is found in the
// initial position, where White is to move. The result is compared with exactly 0 or 1.
TEST(IsSquareAttacked, Cases) {
    const struct {
        const char* fen;
        const char* square;
        Side by;
        int expected;
        const char* why;
    } cases[] = {
        {START_FEN, "e3", WHITE, 1, "pawns d2 and f2"},
        {START_FEN, "e4", WHITE, 0, "nothing reaches e4"},
        {START_FEN, "f6", BLACK, 1, "knight g8, pawns"},
        {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "d2", WHITE, 1, "next to the king, even if defended"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a8", WHITE, 1, "rook along the file"},
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", "a8", WHITE, 0, "own pawn blocks the rook"},
        {"4k3/8/8/8/8/8/p7/R3K3 w - - 0 1", "a8", WHITE, 0, "enemy pawn blocks the rook too"},
        {"4k3/8/8/8/8/8/8/B3K3 w - - 0 1", "h8", WHITE, 1, "bishop on the long diagonal"},
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "h8", WHITE, 1, "queen diagonal"},
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "a7", WHITE, 1, "queen line"},
        {"4k3/8/8/8/8/8/8/B3K3 w - - 0 1", "a8", WHITE, 0, "bishop does not move along lines"},
        {"4k3/8/8/8/8/8/8/N3K3 w - - 0 1", "b3", WHITE, 1, "knight"},
        {"4k3/8/8/8/8/8/8/N3K3 w - - 0 1", "b2", WHITE, 0, "not a knight square"},
        {"4k3/8/8/8/8/8/1P6/4K3 w - - 0 1", "a3", WHITE, 1, "pawn attacks forward diagonally"},
        {"4k3/8/8/8/8/8/1P6/4K3 w - - 0 1", "a1", WHITE, 0, "not backwards"},
        {"4k3/8/8/8/8/8/1p6/4K3 w - - 0 1", "a1", BLACK, 1, "Black pawn attacks downwards"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        EXPECT_EQ(IsSquareAttacked(*e, static_cast<Square>(Sq(c.square)), c.by), c.expected)
            << c.why;
    }
}

TEST(BuildAttackMap, InitialPositionWords) {
    auto e = NewEngine();
    // The array starts uninitialised, so the zeros expected below also require BuildAttackMap to
    // write the squares that nothing attacks.
    uint16_t map[64];
    BuildAttackMap(*e, WHITE, map);
    // In the nonzero words here the low byte equals the number of attackers: 3 on f3, 4 on e2 and
    // 1 on b1.
    EXPECT_EQ(map[Sq("f3")], 0x6803);  // pawns e2 and g2, knight g1
    // White's own pawn stands on e2, so the map counts protection of own pieces as well as
    // attacks.
    EXPECT_EQ(map[Sq("e2")], 0x3B04);  // king, queen, bishop, knight
    EXPECT_EQ(map[Sq("e4")], 0);
    EXPECT_EQ(map[Sq("a1")], 0);       // nothing covers the corner rook
    EXPECT_EQ(map[Sq("b1")], 0x0401);  // the a1 rook stops at its first occupied square
}

TEST(BuildAttackMap, FirstBlockerCountedWhoeverStandsThere) {
    auto e = NewEngine("4k3/8/8/8/r7/8/8/R3K3 w - - 0 1");
    uint16_t map[64];
    BuildAttackMap(*e, WHITE, map);
    // The black rook on a4 gets the same word as White's own knight on b1 in the test above. The
    // ray ends there, so a5 behind it stays 0.
    EXPECT_EQ(map[Sq("a4")], 0x0401);
    EXPECT_EQ(map[Sq("a5")], 0);
}

// The attack test looks along the rays of the occupied squares; the attack map walks every
// piece's moves. Both must agree on every square, for both sides, throughout real trees.
TEST(IsSquareAttacked, AgreesWithTheAttackMapsThroughoutPerftTrees) {
    for (const std::string& fen : PerftFens()) {
        auto e = NewEngine(fen);
        e->tree_start[1] = 0;
        VisitTree(*e, e->side_to_move, 2, 1, [&fen](Engine& p, Side, int) {
            // Both sides are checked at each visited position, including the one that is not to
            // move.
            for (Side by = WHITE; by <= BLACK; ++by) {
                uint16_t map[64];
                BuildAttackMap(p, by, map);
                // The comparison is between an int and a bool, so IsSquareAttacked must return
                // exactly 1 for an attacked square; another nonzero value would fail.
                for (Square q = 0; q < 64; ++q)
                    ASSERT_EQ(IsSquareAttacked(p, q, by), map[q] != 0)
                        << fen << " square " << q << " by " << by << BoardText(p);
            }
        });
        // A failed ASSERT inside the lambda returns from the lambda only, so the loop must check
        // for it here before going on to the next FEN.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace brisane
