// The precomputed move and distance tables.
#include <gtest/gtest.h>

#include <vector>

#include "../support/board_text.h"

namespace brisane {
namespace {

using testing::NewEngine;
using testing::Sq;

// Targets of a knight or king (next_direction chain), or of a pawn's captures.
std::vector<int> DirectionChain(const Engine& e, int type, int from) {
    std::vector<int> out;
    // The table is a linked list: entry [from][from] holds the first target, the entry at each
    // target holds the next, and the origin square marks the end. A piece with no targets has the
    // origin in its first entry, so the result is empty.
    for (int u = e.next_direction[type][from][from]; u != from; u = e.next_direction[type][from][u])
        out.push_back(u);
    return out;
}

// The same walk through next_square, which gives a slider's squares ray after ray as on an empty
// board, and a pawn's forward steps.
std::vector<int> SquareChain(const Engine& e, int type, int from) {
    std::vector<int> out;
    for (int u = e.next_square[type][from][from]; u != from; u = e.next_square[type][from][u])
        out.push_back(u);
    return out;
}

TEST(MoveTables, KnightOnA1) {
    auto e = NewEngine();
    // The vectors compare in order, so this pins the sequence of the chain as well as its squares.
    EXPECT_EQ(DirectionChain(*e, KNIGHT, 0), (std::vector<int>{Sq("c2"), Sq("b3")}));
}

TEST(MoveTables, RookOnA1) {
    auto e = NewEngine();
    EXPECT_EQ(SquareChain(*e, ROOK, 0),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 16, 24, 32, 40, 48, 56}));
    // From any square of the first ray, b1 to h1, the entry leads to a2 (8), where the second ray
    // starts. That ray is the last, so its squares lead back to the origin, 0.
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(e->next_direction[ROOK][0][s], 8);
    for (int s = 8; s <= 56; s += 8) EXPECT_EQ(e->next_direction[ROOK][0][s], 0);
}

TEST(MoveTables, PawnSteps) {
    auto e = NewEngine();
    const struct {
        // Type 1 steps up the board, type 7 down it.
        int type;
        const char* from;
        std::vector<int> steps;
        std::vector<int> captures;
    } cases[] = {
        {1, "e2", {Sq("e3"), Sq("e4")}, {Sq("d3"), Sq("f3")}},
        {1, "e3", {Sq("e4")}, {Sq("d4"), Sq("f4")}},
        {1, "e8", {}, {}},
        {1, "a2", {Sq("a3"), Sq("a4")}, {Sq("b3")}},
        {1, "h5", {Sq("h6")}, {Sq("g6")}},
        {7, "e7", {Sq("e6"), Sq("e5")}, {Sq("f6"), Sq("d6")}},  // steps -9 then -11
        {7, "e1", {}, {}},
        {7, "a6", {Sq("a5")}, {Sq("b5")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SquareChain(*e, c.type, Sq(c.from)), c.steps) << c.type << " " << c.from;
        EXPECT_EQ(DirectionChain(*e, c.type, Sq(c.from)), c.captures) << c.type << " " << c.from;
    }
}

TEST(MoveTables, BishopInCornerHasOneRay) {
    auto e = NewEngine();
    EXPECT_EQ(SquareChain(*e, BISHOP, 0).size(), 7u);
    for (int s = 9; s <= 63; s += 9) EXPECT_EQ(e->next_direction[BISHOP][0][s], 0);
}

TEST(MoveTables, UnusedEntriesHoldTheFromSquare) {
    auto e = NewEngine();
    for (int from = 0; from < 64; ++from)
        for (int sq = 0; sq < 64; ++sq) {
            // With every entry equal to the origin, a walk for type 0 ends before its first step.
            ASSERT_EQ(e->next_square[0][from][sq], from);
            ASSERT_EQ(e->next_direction[0][from][sq], from);
        }
}

TEST(Distances, SymmetricWithZeroDiagonal) {
    auto e = NewEngine();
    EXPECT_EQ(e->distance[0][63], 7);
    EXPECT_EQ(e->taxicab_distance[0][63], 14);
    // From b1 to c3 is one file and two ranks: distance takes the larger, 2, and taxicab_distance
    // the sum, 3.
    EXPECT_EQ(e->distance[Sq("b1")][Sq("c3")], 2);
    EXPECT_EQ(e->taxicab_distance[Sq("b1")][Sq("c3")], 3);
    for (int a = 0; a < 64; ++a) {
        EXPECT_EQ(e->distance[a][a], 0);
        for (int b = 0; b < 64; ++b) {
            ASSERT_EQ(e->distance[a][b], e->distance[b][a]);
            ASSERT_EQ(e->taxicab_distance[a][b], e->taxicab_distance[b][a]);
        }
    }
}

}  // namespace
}  // namespace brisane
