// Square sets, the named rays and the attack word's classes.
#include "mechanics/rays.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/board_text.h"
#include "state/attack_word.h"

namespace brisane {
namespace {

using testing::Sq;

// The squares are joined out of order, so the expected 0, e4, 63 can come only from the walk
// itself. Squares 0 and 63 are the lowest and highest bits of the 64-bit word.
TEST(SquaresOf, LowestFirstFromCornerToCorner) {
    std::vector<int> seen;
    for (const int sq : SquaresOf(SquareBit(63) | SquareBit(0) | SquareBit(Sq("e4"))))
        seen.push_back(sq);
    EXPECT_EQ(seen, (std::vector<int>{0, Sq("e4"), 63}));
    for (const int sq : SquaresOf(0)) ADD_FAILURE() << "an empty set has square " << sq;
    EXPECT_EQ(LowestSquare(SquareBit(Sq("c3")) | SquareBit(Sq("f6"))), Sq("c3"));
    EXPECT_EQ(HighestSquare(SquareBit(Sq("c3")) | SquareBit(Sq("f6"))), Sq("f6"));
}

// From d4 each ray meets one of two pieces first: the nearer, whichever way the ray runs.
TEST(FirstOnRay, EachNamedRayFromD4) {
    const struct {
        int ray;
        const char* near;
        const char* far;
    } cases[] = {
        {RAY_NORTH, "d6", "d8"},      {RAY_SOUTH, "d2", "d1"},      {RAY_EAST, "f4", "h4"},
        {RAY_WEST, "b4", "a4"},       {RAY_NORTH_EAST, "f6", "h8"}, {RAY_SOUTH_WEST, "b2", "a1"},
        {RAY_NORTH_WEST, "b6", "a7"}, {RAY_SOUTH_EAST, "f2", "g1"},
    };
    const int d4 = Sq("d4");
    for (const auto& c : cases) {
        // Square numbers run a1 = 0, b1 = 1, so d4 is 27. Going south, the nearer piece on d2 (11)
        // has the higher number than d1 (3): taking the lowest bit on every ray would return the
        // wrong piece.
        const uint64_t occupied = SquareBit(Sq(c.near)) | SquareBit(Sq(c.far));
        EXPECT_EQ(FirstOnRay(c.ray, d4, occupied), Sq(c.near)) << "ray " << c.ray;
        EXPECT_EQ(FirstOnRay(c.ray, d4, 0), -1) << "ray " << c.ray;
        EXPECT_EQ(RunsToLowerSquares(c.ray), Sq(c.near) < d4) << "ray " << c.ray;
        // The table is read from the first square towards the second, here with the farther piece,
        // so swapping the two must give the opposite ray.
        EXPECT_EQ(ray_through[d4][Sq(c.far)], c.ray);
        EXPECT_EQ(ray_through[Sq(c.far)][d4], OppositeRay(c.ray));
    }
}

// Masked words compare by the cheapest attacking class first, then by the count.
TEST(AttackWord, CheapestClassFirst) {
    const auto masked = [](uint16_t word) {
        return static_cast<uint16_t>(word & ATTACK_CLASS_MASK);
    };
    // The count sits in the low bits. The loop at the end checks that no kind's bits reach into
    // them, so adding 1 means one attacker.
    const uint16_t pawn = attack_bits[PAWN] + 1;
    const uint16_t two_minors = attack_bits[KNIGHT] | attack_bits[BISHOP] | 2;
    const uint16_t all_but_pawns =
        attack_bits[KNIGHT] | attack_bits[ROOK] | attack_bits[QUEEN] | attack_bits[KING] | 4;
    EXPECT_GT(masked(pawn), masked(all_but_pawns));
    // A knight and a bishop share one class, so here only the count, 2 against 1, decides.
    EXPECT_GT(masked(two_minors), OneAttacker(MINOR_CLASS));
    EXPECT_EQ(masked(attack_bits[KNIGHT] + 1), OneAttacker(MINOR_CLASS));
    EXPECT_EQ(masked(attack_bits[BISHOP] + 1), OneAttacker(MINOR_CLASS));
    // A dearer class gives a smaller word: a queen alone ranks below a rook alone.
    EXPECT_LT(masked(attack_bits[QUEEN] + 1), OneAttacker(ROOK_CLASS));
    for (PieceKind k = PAWN; k <= KING; ++k)
        EXPECT_EQ(attack_bits[k] & ATTACK_COUNT_MASK, 0) << "kind " << k;
}

}  // namespace
}  // namespace brisane
