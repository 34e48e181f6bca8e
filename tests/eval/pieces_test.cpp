// Piece scoring: the attacked/hung rule, trapped pieces, line scans, king safety and files.
#include "eval/pieces.h"

#include <gtest/gtest.h>

#include <string>

#include "eval/eval_tables.h"
#include "eval_fixture.h"

namespace brisane::testing {
namespace {

struct HungCase {
    const char* name;
    const char* fen;
    const char* square;
    uint16_t piece_class;
    int score;  // change of the piece's score
    int hung;   // White's hung count afterwards
};

TEST_F(EvalTest, AttackedAndHungPieces) {
    const HungCase cases[] = {
        {"knight attacked by a bishop, held by the queen", "4k3/8/5b2/8/3N4/8/8/3QK3 w - - 0 1",
         "d4", MINOR_CLASS, -6, 0},
        {"knight attacked by a rook, held by a pawn", "3r3k/8/8/8/3N4/4P3/8/4K3 w - - 0 1", "d4",
         MINOR_CLASS, 0, 0},
        {"knight attacked by a rook, held by the queen", "3r3k/8/8/8/3N4/8/8/3QK3 w - - 0 1", "d4",
         MINOR_CLASS, -6, 0},
        {"rook attacked by a knight, held by a pawn", "7k/8/8/5n2/3R4/4P3/8/4K3 w - - 0 1", "d4",
         ROOK_CLASS, -8, 1},
        {"rook attacked by a knight with nowhere to go", "7k/8/8/8/8/8/P1n5/RN5K w - - 0 1", "a1",
         ROOK_CLASS, -8, 2},
        {"rook attacked by a knight, b1 free", "7k/8/8/8/8/8/P1n5/R6K w - - 0 1", "a1", ROOK_CLASS,
         -8, 1},
        {"undefended queen attacked by the king", "4k3/3Q4/8/8/8/8/8/4K3 b - - 0 1", "d7",
         QUEEN_CLASS, -8, 1},
        {"king attacked by a pawn", "k7/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1", KING_CLASS, -8, 1},
        {"king in check from a queen, e1 uncovered", "k7/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1",
         KING_CLASS, -8, 1},
        {"unattacked knight", "4k3/8/8/8/3N4/8/8/4K3 w - - 0 1", "d4", MINOR_CLASS, 0, 0},
    };
    for (const HungCase& c : cases) {
        Examine(c.fen);
        int16_t s = 0;
        ApplyHungRule(e, Sq(c.square), c.piece_class, s);
        EXPECT_EQ(s, c.score) << c.name << BoardText(e);
        EXPECT_EQ(e.hung_count[WHITE], c.hung) << c.name << BoardText(e);
    }
}

TEST_F(EvalTest, KingInCheckIsHungEvenWhenCovered) {
    // Queen d2 attacks e1; the king's square is covered by its own rook on b1, yet every
    // attacker is of a cheaper class than a king: hung all the same.
    Examine("k7/8/8/8/8/8/3q4/1R2K3 w - - 0 1");
    int16_t s = 0;
    ApplyHungRule(e, Sq("e1"), KING_CLASS, s);
    EXPECT_EQ(s, -8);
    EXPECT_EQ(e.hung_count[WHITE], 1);
}

struct TrapCase {
    const char* fen;
    const char* square;
    bool trapped;
};

TEST_F(EvalTest, TrappedPieces) {
    const TrapCase cases[] = {
        {"4k3/8/8/4p3/4P3/8/8/4K3 w - - 0 1", "e4", true},    // blocked, nothing to take
        {"4k3/8/8/3np3/4P3/8/8/4K3 w - - 0 1", "e4", false},  // can take the knight
        {"4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", "e4", false},     // safe push
        {"4k3/8/8/8/8/r7/4P3/4K3 w - - 0 1", "e2", false},    // e3 attacked, e4 safe
        {"4k3/8/8/8/r7/4P3/8/4K3 w - - 0 1", "e3", true},     // e4 attacked, no double step
        {"7k/8/8/8/8/8/P1n5/RN5K w - - 0 1", "a1", true},     // only own pieces around
        {"7k/8/8/8/8/8/P1n5/R6K w - - 0 1", "a1", false},     // b1 is safe
        {"7k/8/8/8/8/2n5/P7/RN5K w - - 0 1", "b1", false},    // can take the knight on c3
    };
    for (const TrapCase& c : cases) {
        Examine(c.fen);
        EXPECT_EQ(IsTrapped(e, Sq(c.square)), c.trapped) << c.fen << BoardText(e);
    }
}

struct LineCase {
    const char* name;
    const char* fen;
    int score, mobility, enemy_hung;
};

TEST_F(EvalTest, LineScanPinsAndXRays) {
    // A bishop on b2; at stage 10 the king zone is worth nothing, so the score is the bonuses.
    const LineCase cases[] = {
        {"own knight before an enemy rook: x-ray", "k7/8/5r2/8/3N4/8/1B6/7K w - - 0 1", 8, 5, 0},
        {"undefended enemy knight before a rook: pin", "k7/8/5r2/8/3n4/8/1B6/7K w - - 0 1", 10, 5,
         1},
        {"defended enemy knight before a rook: pin", "k7/8/5r2/2p5/3n4/8/1B6/7K w - - 0 1", 10, 5,
         0},
        {"enemy knight before an undefended pawn: pin", "k7/8/5p2/8/3n4/8/1B6/7K w - - 0 1", 10, 5,
         1},
        {"enemy knight before a defended bishop: nothing", "k7/6p1/5b2/8/3n4/8/1B6/7K w - - 0 1", 0,
         5, 0},
        {"a pawn ends the line", "k7/8/5r2/8/3p4/8/1B6/7K w - - 0 1", 0, 4, 0},
    };
    for (const LineCase& c : cases) {
        Examine(c.fen);
        int16_t s = 0, m = -1;
        ScanLines(e, Sq("b2"), s, m);
        EXPECT_EQ(s, c.score) << c.name << BoardText(e);
        EXPECT_EQ(m, c.mobility) << c.name << BoardText(e);
        EXPECT_EQ(e.hung_count[BLACK], c.enemy_hung) << c.name << BoardText(e);
    }
}

TEST_F(EvalTest, LineScanCollectsTheKingZone) {
    // Stage 0: the zone is worth 5 a square. The c4 bishop's diagonal runs d5, e6, f7 (next to
    // the Black king) and ends on the g8 knight; b5 a6, d3 and b3 are the other empty squares.
    Examine("rnbqk1nr/ppppp1pp/8/8/2B5/8/PPPPPPPP/RNBQK1NR w KQkq - 0 1");
    ASSERT_EQ(e.stage, 0);
    int16_t s = 0, m = 0;
    ScanLines(e, Sq("c4"), s, m);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(m, 7);
}

TEST_F(EvalTest, RookFilesAndSeventhRow) {
    // Stage 10: rook bonus 60, mobility 10 (14), open file 10 + 4, 14 - 11 from the enemy king.
    Examine("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    EXPECT_EQ(ScoreRook(e, Sq("a1")), 60 + 14 + 10 + 4 + 3);
    // On the seventh with two Black pawns to eat: mobility 7 (12), +10, 14 - 4.
    Examine("4k3/1p4pR/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(ScoreRook(e, Sq("h7")), 60 + 12 + 10 + 4 + 10 + 10);
    // Open b-file: mobility 10 (14), 10 + 4, 14 - 10.
    Examine("4k3/p7/8/8/8/8/P7/1R2K3 w - - 0 1");
    EXPECT_EQ(ScoreRook(e, Sq("b1")), 60 + 14 + 10 + 4 + 4);
    // Pawns of both sides on the b-file: mobility 3 (6), no file bonus.
    Examine("4k3/1p6/8/8/8/8/1P6/1R2K3 w - - 0 1");
    EXPECT_EQ(ScoreRook(e, Sq("b1")), 60 + 6 + 4);
    // Only a Black pawn on it: the half-open bonus.
    Examine("4k3/1p6/8/8/8/8/8/1R2K3 w - - 0 1");
    EXPECT_EQ(ScoreRook(e, Sq("b1")), 60 + ROOK_MOBILITY[8] + 10 + 4);
}

TEST_F(EvalTest, QueenNearTheEnemyKing) {
    Examine("4k3/8/8/8/8/8/8/Q3K3 w - - 0 1");
    EXPECT_EQ(ScoreQueen(e, Sq("a1")), 14 - 11);
    Examine("4k3/8/3Q4/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(ScoreQueen(e, Sq("d6")), 12 + 14 - 3);
}

TEST_F(EvalTest, KingFilesExamined) {
    // Stage 8: no king safety; a missing own pawn costs 3, a missing enemy pawn 1. The king has
    // left home (no castling rights): -40 / 9.
    Examine("r3k3/8/8/8/8/8/P7/2K2Q1R w - - 0 1");
    ASSERT_EQ(e.stage, 8);
    // c1 looks at c, a and b: own pawn only on a.
    EXPECT_EQ(ScoreKing(e, Sq("c1"), WHITE), e.king_square_value[WHITE][Sq("c1")] - 4 - 9);
    Examine("r3k3/8/8/8/8/8/P7/3K1Q1R w - - 0 1");
    // d1 looks at d and c only.
    EXPECT_EQ(ScoreKing(e, Sq("d1"), WHITE), e.king_square_value[WHITE][Sq("d1")] - 4 - 8);
}

TEST_F(EvalTest, KingFilesForEveryColumn) {
    // Stage 8, White pawns on b, d and g, none for Black: -3 per examined file without a White
    // pawn, -1 per examined file (Black has none).
    constexpr int files_term[8] = {-5, -5, -9, -5, -8, -9, -5, -5};
    for (int col = 0; col < 8; ++col) {
        std::string rank1 = col ? std::to_string(col) : "";
        rank1 += 'K';
        if (col < 7) rank1 += std::to_string(7 - col);
        Examine("4k2r/8/8/Q6R/8/1P1P2P1/8/" + rank1 + " w - - 0 1");
        ASSERT_EQ(e.stage, 8);
        EXPECT_EQ(ScoreKing(e, static_cast<Square>(col), WHITE),
                  e.king_square_value[WHITE][col] - 4 + files_term[col])
            << "king on column " << col << BoardText(e);
    }
}

TEST_F(EvalTest, KingSafetyWantsAPawnNearby) {
    // Stage 7 (weight 2); Black has no pieces, so only the neighbour squares count.
    Examine("k7/8/8/8/2Q4Q/1R6/3p4/4K3 w - - 0 1");
    ASSERT_EQ(e.king_safety_weight, 2);
    int16_t s = 0;
    KingSafety(e, Sq("e1"), s);
    EXPECT_EQ(s, 0);  // a Black pawn next to the king counts as well
    Examine("k7/3p4/8/8/2Q4Q/1R6/8/4K3 w - - 0 1");
    s = 0;
    KingSafety(e, Sq("e1"), s);
    EXPECT_EQ(s, -2);
}

TEST_F(EvalTest, KingSafetyCountsDangerousSquaresOnTheLines) {
    // The b6 bishop aims at g1: e3, d4 and c5 are reached and uncovered (count 3), f2 is held
    // by the king (-3). Then -36 * 2 / 16, no pawn near (-2), one neighbour lost (f2).
    Examine("1Q6/8/1b5k/8/8/8/Q7/6K1 w - - 0 1");
    ASSERT_EQ(e.king_safety_weight, 2);
    int16_t s = 0;
    KingSafety(e, Sq("g1"), s);
    EXPECT_EQ(s, -3 - 4 - 2);
}

}  // namespace
}  // namespace brisane::testing
