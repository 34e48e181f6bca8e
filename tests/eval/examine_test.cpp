// Game stage, stage weights and the square tables of the root examination.
#include "eval/examine.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "eval/eval_tables.h"
#include "eval_fixture.h"

namespace brisane::testing {
namespace {

// Puts `total` non-pawn material on the board's books (all of it White's) and updates the stage.
void SetNonPawnTotal(Engine& e, int total) {
    e.material = {static_cast<int16_t>(1200 + total + 300), 1200 + 500};
    e.pawn_material = {300, 500};
    UpdateStage(e);
}

struct StageCase {
    int total;
    int stage, ending_stage;
    // Weights in the order of the declaration in EvalState.
    int pawn_stage, shield, normal, isolated, knight_prox, knight_out, bishop_out, bishop_stage,
        king_zone, blocked, doubled, weak_blocked, weak_open, rook_stage, rook_half, rook_open, pin,
        xray, king_file, king_file_half, castled, king_moved, king_safety, attacked, hung,
        multiple_hung;
};

void PrintTo(const StageCase& c, std::ostream* os) {
    *os << "non-pawn total " << c.total;
}

class StageWeights : public EvalTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageWeights, FollowTheStage) {
    const StageCase& c = GetParam();
    SetNonPawnTotal(e, c.total);
    EXPECT_EQ(e.nonpawn_material[WHITE] + e.nonpawn_material[BLACK], c.total);
    EXPECT_EQ(e.stage, c.stage);
    EXPECT_EQ(e.ending_stage, c.ending_stage);
    EXPECT_EQ(e.pawn_stage_bonus, c.pawn_stage);
    EXPECT_EQ(e.pawn_shield_bonus, c.shield);
    EXPECT_EQ(e.normal_file_factor, c.normal);
    EXPECT_EQ(e.isolated_file_factor, c.isolated);
    EXPECT_EQ(e.knight_proximity_bonus, c.knight_prox);
    EXPECT_EQ(e.knight_outpost_bonus, c.knight_out);
    EXPECT_EQ(e.bishop_outpost_bonus, c.bishop_out);
    EXPECT_EQ(e.bishop_stage_bonus, c.bishop_stage);
    EXPECT_EQ(e.king_zone_bonus, c.king_zone);
    EXPECT_EQ(e.blocked_center_pawn_penalty, c.blocked);
    EXPECT_EQ(e.doubled_pawn_penalty, c.doubled);
    EXPECT_EQ(e.weak_pawn_blocked_penalty, c.weak_blocked);
    EXPECT_EQ(e.weak_pawn_open_file_penalty, c.weak_open);
    EXPECT_EQ(e.rook_stage_bonus, c.rook_stage);
    EXPECT_EQ(e.rook_half_open_file_bonus, c.rook_half);
    EXPECT_EQ(e.rook_open_file_bonus, c.rook_open);
    EXPECT_EQ(e.pin_bonus, c.pin);
    EXPECT_EQ(e.xray_bonus, c.xray);
    EXPECT_EQ(e.king_file_penalty, c.king_file);
    EXPECT_EQ(e.king_file_half_penalty, c.king_file_half);
    EXPECT_EQ(e.castled_bonus, c.castled);
    EXPECT_EQ(e.king_moved_penalty, c.king_moved);
    EXPECT_EQ(e.king_safety_weight, c.king_safety);
    EXPECT_EQ(e.attacked_penalty, c.attacked);
    EXPECT_EQ(e.hung_penalty, c.hung);
    EXPECT_EQ(e.multiple_hung_penalty, c.multiple_hung);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageWeights,
    ::testing::Values(
        // total stage end  pawn shld nf if kp ko bo bs kz  bc  dp  wb  wo  rs rh ro pin xr  kf kfh
        // cb  km ks  at  hu  mh
        StageCase{7220, 0, 0,  0, 10, 10, 7,   0,  3,  3,   0,  5,  -15, -14, -4,
                  -4,   0, 10, 4, 10, 8,  -15, -7, 10, -40, 16, -6, -8,  -12},
        StageCase{6600, 0, 0,  0, 10, 10, 7,   0,  3,  3,   0,  5,  -15, -14, -4,
                  -4,   0, 10, 4, 10, 8,  -15, -7, 10, -40, 16, -6, -8,  -12},
        StageCase{6080, 1, 0,  1, 9,  10, 7,   1,  3, 3,   2,  4,  -15, -14, -4,
                  -4,   6, 10, 4, 10, 8,  -13, -6, 9, -20, 14, -6, -8,  -12},
        StageCase{5040, 3,  0,  3, 7,  10, 7,   1,  4, 4,   6,  3,  -15, -14, -4,
                  -4,   18, 10, 4, 10, 8,  -10, -5, 7, -10, 10, -6, -8,  -12},
        StageCase{4000, 5,  0,  5, 5,  10, 7,  2,  5, 5,  10, 2,  -15, -14, -4,
                  -4,   30, 10, 4, 10, 8,  -7, -3, 5, -6, 6,  -6, -8,  -12},
        StageCase{1401, 9,  9,  9, 1,  10, 7,  3, 7, 7,  18, 0,  -15, -14, -4,
                  -4,   54, 10, 4, 10, 8,  -1, 0, 1, -4, 0,  -6, -8,  -12},
        StageCase{1400, 10, 10, 10, 0,  10, 7, 4, 8, 8,  20, 0,  -15, -14, -4,
                  -4,   60, 10, 4,  10, 8,  0, 0, 0, -3, 0,  -6, -8,  -12},
        StageCase{0,  10, 10, 10, 0,  10, 7, 4, 8, 8,  20, 0,  -15, -14, -4,
                  -4, 60, 10, 4,  10, 8,  0, 0, 0, -3, 0,  -6, -8,  -12}),
    [](const ::testing::TestParamInfo<StageCase>& info) {
        return "NonPawnTotal" + std::to_string(info.param.total);
    });

struct Boundary {
    int total, stage, ending_stage;
};

TEST_F(EvalTest, StageBoundaries) {
    constexpr Boundary cases[] = {{6601, 0, 0}, {6600, 0, 0}, {6599, 0, 0},   {6081, 0, 0},
                                  {6080, 1, 0}, {3601, 5, 0}, {3600, 5, 0},   {3380, 6, 1},
                                  {1920, 9, 7}, {1401, 9, 9}, {1400, 10, 10}, {1399, 10, 10}};
    for (const Boundary& b : cases) {
        e.stage = -1;
        SetNonPawnTotal(e, b.total);
        EXPECT_EQ(e.stage, b.stage) << "total " << b.total;
        EXPECT_EQ(e.ending_stage, b.ending_stage) << "total " << b.total;
    }
}

TEST_F(EvalTest, KingMovedPenaltyAndKingFilePenaltyTruncate) {
    constexpr int moved[10] = {-40, -20, -13, -10, -8, -6, -5, -5, -4, -4};
    constexpr int file[10] = {-15, -13, -12, -10, -9, -7, -6, -4, -3, -1};
    constexpr int half[10] = {-7, -6, -6, -5, -4, -3, -3, -2, -1, 0};
    constexpr int safety[10] = {16, 14, 12, 10, 8, 6, 4, 2, 0, 0};
    for (int stage = 0; stage < 10; ++stage) {
        e.stage = -1;
        SetNonPawnTotal(e, stage == 0 ? 7000 : 6600 - 520 * stage);
        ASSERT_EQ(e.stage, stage);
        EXPECT_EQ(e.king_moved_penalty, moved[stage]) << "stage " << stage;
        EXPECT_EQ(e.king_file_penalty, file[stage]) << "stage " << stage;
        EXPECT_EQ(e.king_file_half_penalty, half[stage]) << "stage " << stage;
        EXPECT_EQ(e.king_safety_weight, safety[stage]) << "stage " << stage;
    }
}

TEST_F(EvalTest, UnchangedStageKeepsEndingStageAndWeights) {
    SetNonPawnTotal(e, 3480);  // stage 6, ending stage 0
    ASSERT_EQ(e.stage, 6);
    ASSERT_EQ(e.ending_stage, 0);
    e.pin_bonus = 99;          // would be reassigned if the weights were recomputed
    SetNonPawnTotal(e, 2961);  // still stage 6; a fresh ending stage would be 2
    EXPECT_EQ(e.nonpawn_material[WHITE], 2961);
    EXPECT_EQ(e.stage, 6);
    EXPECT_EQ(e.ending_stage, 0);
    EXPECT_EQ(e.pin_bonus, 99);
}

TEST_F(EvalTest, BlendTruncatesTowardZero) {
    e.stage = 1;
    std::array<int16_t, 64> out{};
    BlendTables(e, KING_OPENING, KING_ENDING, out);
    EXPECT_EQ(out[3], -7);  // d1: (18 - 90) / 10
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[27], (36 - 216) / 10);
    e.stage = 10;
    BlendTables(e, KING_OPENING, KING_ENDING, out);
    EXPECT_EQ(out, KING_ENDING);
}

TEST_F(EvalTest, StartPositionTables) {
    Examine(START_FEN);
    EXPECT_EQ(e.stage, 0);
    EXPECT_EQ(e.ending_stage, 0);
    EXPECT_EQ(e.knight_count, (std::array<int16_t, 2>{2, 2}));
    EXPECT_EQ(e.bishop_count, (std::array<int16_t, 2>{2, 2}));
    EXPECT_EQ(e.rook_count, (std::array<int16_t, 2>{2, 2}));
    EXPECT_EQ(e.queen_count, (std::array<int16_t, 2>{1, 1}));
    EXPECT_EQ(e.minors_developed, (std::array<int16_t, 2>{0, 0}));
    // Pawns: the advance table plus half the shield bonus on the wings of the first three rows.
    for (int sq = 0; sq < 64; ++sq) {
        const int r = sq >> 3, c = sq & 7;
        const bool wing = c < 2 || c > 5;
        EXPECT_EQ(e.pawn_square_value[WHITE][sq], PAWN_ADVANCE[sq] + (r < 3 && wing ? 5 : 0))
            << "square " << sq;
        EXPECT_EQ(e.pawn_square_value[BLACK][sq], PAWN_ADVANCE[63 - sq] + (r > 4 && wing ? 5 : 0))
            << "square " << sq;
    }
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("d2")], 0);
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("e2")], 0);
    // Ending stage 0: the king tables are the opening table, whatever the pawns.
    EXPECT_EQ(e.king_square_value[WHITE], KING_OPENING);
    EXPECT_EQ(e.king_square_value[BLACK], KING_OPENING);
    // Knights: table + king distances + pair; no proximity bonus at stage 0.
    EXPECT_EQ(e.knight_square_value[WHITE][Sq("f3")], 24 + 0 + 3 + 5);
    EXPECT_EQ(e.knight_square_value[BLACK][Sq("f3")], 24 + 0 + 3 + 5);
    EXPECT_EQ(e.knight_square_value[WHITE][Sq("e5")], 32 + 1 + 2 + 5);
    // a4 is no outpost: the b7 pawn covers a6.
    EXPECT_EQ(e.knight_square_value[WHITE][Sq("a4")], 10 + 1 + 1 + 5);
    // Bishops: table + pair (+ outpost where no enemy pawn reaches).
    EXPECT_EQ(e.bishop_square_value[WHITE][Sq("c4")], 22 + 8);
    EXPECT_EQ(e.bishop_square_value[WHITE][Sq("a1")], 14 + 8);
    // King zone: the squares next to the enemy king, worth (10 - stage) / 2.
    EXPECT_EQ(e.king_zone_value[WHITE][Sq("d7")], 5);
    EXPECT_EQ(e.king_zone_value[WHITE][Sq("e6")], 0);
    EXPECT_EQ(e.king_zone_value[BLACK][Sq("f2")], 5);
}

TEST_F(EvalTest, OutpostNeedsTheWholeFileAheadFreeOfEnemyPawnAttacks) {
    // Black's only pawn, on h7, attacks g6: g6 and every g-file square below it are no outpost.
    Examine("4k3/7p/8/8/8/8/8/4K3 w - - 0 1");
    const int base_g4 = e.knight_square_value[WHITE][Sq("g4")];
    const int base_c4 = e.knight_square_value[WHITE][Sq("c4")];
    // Stage 10: outpost bonus 8, proximity bonus 4 per Black piece within two squares.
    EXPECT_EQ(base_c4, KNIGHT_TABLE[Sq("c4")] + (5 - 4) + (5 - 3) + 8);
    EXPECT_EQ(base_g4, KNIGHT_TABLE[Sq("g4")] + (5 - 4) + (5 - 3));
    EXPECT_EQ(e.bishop_square_value[WHITE][Sq("g7")], BISHOP_TABLE[Sq("g7")] + 20 + 8);
}

TEST_F(EvalTest, DevelopmentLooksAtTheKindOnly) {
    // The b1 knight has moved; c1, f1 and g1 still hold their home kinds.
    Examine("rnbqkbnr/pppppppp/8/8/8/2N5/PPPPPPPP/R1BQKBNR b KQkq - 0 1");
    EXPECT_EQ(e.minors_developed[WHITE], 0);
    // Every White minor away, but a Black knight on b1.
    Examine("r1bqkbnr/pppppppp/8/8/8/2NBBN2/PPPPPPPP/Rn1QK2R w KQkq - 0 1");
    EXPECT_EQ(e.minors_developed[WHITE], 0);
    Examine("r1bqkbnr/pppppppp/8/8/8/2NBBN2/PPPPPPPP/R2QK2R w KQkq - 0 1");
    EXPECT_EQ(e.minors_developed[WHITE], 1);
    EXPECT_EQ(e.minors_developed[BLACK], 0);
    // Once set the flag stays, whatever stands on the home squares.
    Examine(START_FEN);
    EXPECT_EQ(e.minors_developed[WHITE], 1);
    StartNewGame(e);
    EXPECT_EQ(e.minors_developed[WHITE], 0);
}

TEST_F(EvalTest, KingsOnOppositeWingsOutliveANewGame) {
    // Kings on c1 and g8 with most material on: stage below 5.
    Examine("rnbq1rk1/pppppppp/8/8/8/8/PPPPPPPP/2KR1BNR w - - 0 1");
    ASSERT_LT(e.stage, 5);
    EXPECT_EQ(e.kings_on_opposite_wings, 1);
    // White king on the queen side: storm on columns f to h, 3 * (row - 7).
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("g4")],
              PAWN_ADVANCE[Sq("g4")] + e.pawn_stage_bonus + 3 * (3 - 7));
    // Black king on the king side: storm on columns a to c, -3 * row.
    EXPECT_EQ(e.pawn_square_value[BLACK][Sq("b4")],
              PAWN_ADVANCE[63 - Sq("b4")] + e.pawn_stage_bonus - 3 * 3);
    StartNewGame(e);
    SurveyRootPosition(e);
    EXPECT_EQ(e.kings_on_opposite_wings, 1);
    // Kings on e1 and e8: the storm runs on columns a to c for both.
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("b4")], PAWN_ADVANCE[Sq("b4")] + 3 * (3 - 7));
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("d4")], PAWN_ADVANCE[Sq("d4")]);
}

TEST_F(EvalTest, PairBonusNeedsExactlyTwo) {
    // A third White knight far from everything changes White's knight table only by the pair.
    Examine("4k3/8/8/8/8/8/8/N3K1NN w - - 0 1");
    const SquareTable three = e.knight_square_value[WHITE];
    Examine("4k3/8/8/8/8/8/8/4K1NN w - - 0 1");
    const SquareTable two = e.knight_square_value[WHITE];
    for (int sq = 0; sq < 64; ++sq) EXPECT_EQ(two[sq] - three[sq], 5) << "square " << sq;
}

TEST_F(EvalTest, PawnsPullTheKings) {
    // Only kings and a pawn: stage and ending stage 10, so the king tables are the ending table
    // less the pull: a free pawn counts five times its distance to the square it heads for.
    Examine("4k3/8/8/8/8/8/4P3/K7 w - - 0 1");  // e2 heads for e4
    for (int sq = 0; sq < 64; ++sq) {
        const int expected = KING_ENDING[sq] - 5 * e.taxicab_distance[sq][Sq("e4")];
        EXPECT_EQ(e.king_square_value[WHITE][sq], expected) << "square " << sq;
        EXPECT_EQ(e.king_square_value[BLACK][sq], expected) << "square " << sq;
    }
    Examine("8/4P3/8/8/8/8/8/K6k w - - 0 1");  // e7 heads for e8
    for (int sq = 0; sq < 64; ++sq)
        EXPECT_EQ(e.king_square_value[WHITE][sq],
                  KING_ENDING[sq] - 5 * e.taxicab_distance[sq][Sq("e8")])
            << "square " << sq;
    // Blocked pawns pull with their plain distance, scaled by the ending stage.
    Examine("3rk1n1/8/8/8/8/4p3/4P3/K2R1Q2 w - - 0 1");
    ASSERT_GT(e.ending_stage, 0);
    ASSERT_LT(e.ending_stage, 10);
    const int es = e.ending_stage;
    for (int sq = 0; sq < 64; ++sq) {
        const int pull = e.taxicab_distance[sq][Sq("e4")] + e.taxicab_distance[sq][Sq("e1")];
        const int blend = (KING_ENDING[sq] * e.stage + KING_OPENING[sq] * (10 - e.stage)) / 10;
        EXPECT_EQ(e.king_square_value[WHITE][sq], blend - es * pull / 10) << "square " << sq;
    }
}

TEST_F(EvalTest, EveryPawnOfACrowdedSetUpPositionPulls) {
    // A set-up position may give a side far more than eight pawns; each of them pulls.
    const char* const fens[] = {
        "k7/8/8/8/PPPPPPPP/PPPPPPP1/8/7K w - - 0 1",                // 15 White pawns
        "k7/pppppppp/1ppppppp/8/8/PPPPPPPP/1PPPPPPP/7K w - - 0 1",  // 15 of each side
    };
    for (const char* fen : fens) {
        Examine(fen);
        ASSERT_EQ(e.stage, 10) << fen;
        ASSERT_EQ(e.ending_stage, 10) << fen;
        std::array<int, 64> pull{};
        for (int p = 0; p < 64; ++p) {
            if (e.piece_on[p] != PAWN) continue;
            const bool white = e.side_on[p] == WHITE;
            const int step = white ? 8 : -8;
            const bool one_step = (p >> 3) == (white ? 6 : 1);
            bool free = true;
            for (int q = p + step; q >= 0 && q < 64; q += step)
                if (e.piece_on[q] == PAWN ||
                    (e.attack_map[opponent_of[e.side_on[p]]][q] & 0x4000) != 0)
                    free = false;
            const int target = p + (one_step ? step : 2 * step);
            for (int sq = 0; sq < 64; ++sq)
                pull[sq] += e.taxicab_distance[sq][target] * (free ? 5 : 1);
        }
        for (int sq = 0; sq < 64; ++sq) {
            EXPECT_EQ(e.king_square_value[WHITE][sq], KING_ENDING[sq] - pull[sq])
                << fen << " square " << sq;
            EXPECT_EQ(e.king_square_value[BLACK][sq], KING_ENDING[sq] - pull[sq])
                << fen << " square " << sq;
        }
    }
}

TEST_F(EvalTest, PawnShieldFollowsTheKing) {
    // White's king has left home (no castling rights): shield on columns other than d and e
    // within two squares of the king, full bonus (10 at stage 0).
    Examine("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1RK1 w kq - 0 1");
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("g2")], PAWN_ADVANCE[Sq("g2")] + 10);
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("h3")], PAWN_ADVANCE[Sq("h3")] + 10);
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("e2")], PAWN_ADVANCE[Sq("e2")]);
    EXPECT_EQ(e.pawn_square_value[WHITE][Sq("a2")], PAWN_ADVANCE[Sq("a2")]);
    // Black still may castle: half the bonus on both wings.
    EXPECT_EQ(e.pawn_square_value[BLACK][Sq("a7")], PAWN_ADVANCE[63 - Sq("a7")] + 5);
    EXPECT_EQ(e.pawn_square_value[BLACK][Sq("g6")], PAWN_ADVANCE[63 - Sq("g6")] + 5);
}

}  // namespace
}  // namespace brisane::testing
