// The evaluation driver: full and lazy scoring, illegal positions, check, lone-king endings.
#include "eval/evaluate.h"

#include <gtest/gtest.h>

#include <set>

#include "eval/pieces.h"
#include "eval_fixture.h"

namespace brisane::testing {
namespace {

struct EvalResult {
    int16_t score;
    int16_t lone_king = -1;
    int16_t in_check = -1;
};

class EvaluateTest : public EvalTest {
  protected:
    EvalResult Eval(Side side, int ply, int16_t alpha = -12000, int16_t beta = 12000,
                    int16_t incremental = 0) {
        EvalResult r{};
        r.score = Evaluate(e, side, ply, alpha, beta, incremental, r.lone_king, r.in_check);
        return r;
    }
};

TEST_F(EvaluateTest, StartPositionScoresTheTempo) {
    Examine(START_FEN);
    EXPECT_EQ(FullScore(WHITE), 10);
    EXPECT_EQ(FullScore(BLACK), 10);
    e.eval_count = 0;
    const EvalResult r = Eval(WHITE, 1);
    EXPECT_EQ(r.score, 10);
    EXPECT_EQ(r.lone_king, 0);
    EXPECT_EQ(r.in_check, 0);
    EXPECT_EQ(e.positional_score[1], 10);
    EXPECT_EQ(e.check_marker[1], 0);
    EXPECT_EQ(e.eval_count, 1);
    EXPECT_EQ(e.hung_count, (std::array<int16_t, 2>{0, 0}));
}

TEST_F(EvaluateTest, FullScoringStoresEachPieceScore) {
    Examine(START_FEN);
    FullScore(WHITE);
    // Mirror squares hold the same score; every piece's score is where the piece stands.
    for (int sq = 0; sq < 16; ++sq) EXPECT_EQ(e.square_score[sq], e.square_score[sq ^ 56]) << sq;
    e.scoring_side = WHITE;
    EXPECT_EQ(e.square_score[Sq("e1")], ScoreKing(e, Sq("e1"), WHITE));
}

struct LazyCase {
    int ply;  // relative to search_depth 3
    int estimate;
    bool full;
};

TEST_F(EvaluateTest, LazyWindow) {
    // Start position: material even, full score 10. The estimate is -positional_score[ply - 1].
    const LazyCase cases[] = {
        {1, -5000, true}, {2, 5000, true}, {3, 0, false},   {3, 10, false},  {4, -90, false},
        {4, -89, true},   {4, 139, true},  {4, 140, false}, {5, -90, false}, {5, -89, true},
        {5, 139, true},   {5, 140, false}, {6, -26, false}, {6, -25, true},  {6, 75, true},
        {6, 76, false},   {9, -25, true},  {9, 76, false},
    };
    Examine(START_FEN);
    e.search_depth = 3;
    for (const LazyCase& c : cases) {
        e.eval_count = 0;
        e.positional_score[c.ply - 1] = static_cast<int16_t>(-c.estimate);
        const EvalResult r = Eval(WHITE, c.ply, 0, 50);
        EXPECT_EQ(e.eval_count, c.full ? 1 : 0) << "ply " << c.ply << " estimate " << c.estimate;
        EXPECT_EQ(r.score, c.full ? 10 : c.estimate) << "ply " << c.ply;
        EXPECT_EQ(e.positional_score[c.ply], r.score) << "ply " << c.ply;
        EXPECT_EQ(r.in_check, 0);
    }
}

TEST_F(EvaluateTest, EstimateSubtractsTheLastMoveGain) {
    Examine("4k3/4p3/8/8/8/8/3QP3/4K3 w - - 0 1");  // White a queen up
    e.search_depth = 2;
    e.positional_score[1] = 30;
    const EvalResult r = Eval(WHITE, 2, -12000, 12000, 7);
    EXPECT_EQ(r.score, 1100 - 30 - 7);
    EXPECT_EQ(e.positional_score[2], -37);
}

TEST_F(EvaluateTest, PliesBeyondThePerPlyArrays) {
    // Deeper than the search ever goes: the deepest entry stands in for the parent's, and
    // nothing is stored.
    Examine(START_FEN);
    e.search_depth = 3;
    e.positional_score[MAX_PLY - 1] = -20;
    const auto before = e.positional_score;
    const auto markers = e.check_marker;
    EXPECT_EQ(Eval(WHITE, MAX_PLY + 5, 1000, 2000).score, 20);  // the estimate
    EXPECT_EQ(e.positional_score, before);
    EXPECT_EQ(e.check_marker, markers);
}

TEST_F(EvaluateTest, TakingTheKingIsIllegal) {
    // Black is in check from the h8 rook; scoring the position for White finds the king en prise.
    Examine("4k2R/4p3/8/8/8/8/4P3/4K3 b - - 0 1");
    e.search_depth = 3;
    e.positional_score[1] = 1234;
    e.check_marker[1] = 4321;
    for (int ply : {1, 3}) {  // full scoring, then the estimate
        e.positional_score[ply] = 1234;
        e.check_marker[ply] = 4321;
        const EvalResult r = Eval(WHITE, ply);
        EXPECT_EQ(r.score, 10001 - ply);
        EXPECT_EQ(r.in_check, -1) << "in_check is left alone";
        EXPECT_EQ(e.positional_score[ply], 1234);
        EXPECT_EQ(e.check_marker[ply], 4321);
    }
}

TEST_F(EvaluateTest, CheckMarksThePieceThatMovedLast) {
    Examine("4k2R/4p3/8/8/8/8/4P3/4K3 b - - 0 1");
    e.search_depth = 3;
    e.last_move_to = static_cast<int16_t>(Sq("h8"));
    for (int ply : {1, 3}) {
        const EvalResult r = Eval(BLACK, ply);
        EXPECT_EQ(r.in_check, 1) << "ply " << ply;
        EXPECT_EQ(e.check_marker[ply], e.piece_index[Sq("h8")]) << "ply " << ply;
        EXPECT_NE(e.check_marker[ply], 0);
    }
    // At the root of a move selection no last move is known.
    e.last_move_to = -1;
    EXPECT_EQ(Eval(BLACK, 1).in_check, 1);
    EXPECT_EQ(e.check_marker[1], 0);
    // Not in check: 0.
    Examine("4k3/4p2R/8/8/8/8/4P3/4K3 b - - 0 1");
    e.last_move_to = static_cast<int16_t>(Sq("h7"));
    EXPECT_EQ(Eval(BLACK, 1).in_check, 0);
    EXPECT_EQ(e.check_marker[1], 0);
}

TEST_F(EvaluateTest, KingAndRookAgainstKing) {
    Examine("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    // Full scoring: rook 94, kings 15 and 33, material 550, tempo 10; not halved (550 is not
    // below 550) and 200 for the bare king.
    EXPECT_EQ(FullScore(WHITE), 94 + 15 - 33 + 550 + 10 + 200);
    // The search's evaluation uses the lone-king rule: 500 - 2 * 4 - 72 + 550.
    e.eval_count = 0;
    EvalResult r = Eval(WHITE, 1);
    EXPECT_EQ(r.lone_king, 1);
    EXPECT_EQ(r.score, 970);
    EXPECT_EQ(e.eval_count, 0);
    EXPECT_EQ(e.positional_score[1], 970 - 550);
    Examine("8/8/8/4k3/8/8/8/R3K3 b - - 0 1");
    r = Eval(BLACK, 1);
    EXPECT_EQ(r.score, -970);
    EXPECT_EQ(r.in_check, 0);
}

TEST_F(EvaluateTest, LoneMinorPieceCannotWin) {
    Examine("k7/p7/8/8/8/8/8/4KN2 w - - 0 1");
    EXPECT_EQ(FullScore(WHITE), 0);
    const EvalResult r = Eval(WHITE, 1);
    EXPECT_EQ(r.lone_king, 0);
    EXPECT_EQ(r.score, 0);
}

// The score before the adjustments for pawnless sides: the stored piece scores, the material
// and the tempo (no piece is hung twice in these positions).
int RawScore(const Engine& e, Side side) {
    int total[2] = {0, 0};
    for (int sq = 0; sq < 64; ++sq)
        if (e.side_on[sq] != NEUTRAL) total[e.side_on[sq]] += e.square_score[sq];
    const Side x = opponent_of[side];
    return total[side] + e.material[side] - total[x] - e.material[x] + 10;
}

TEST_F(EvaluateTest, SmallEdgeWithoutPawnsIsHalved) {
    // Rook against bishop, no pawns: the rook's side is ahead by less than 550 and halved.
    Examine("4k3/8/8/3b4/8/8/8/R3K3 w - - 0 1");
    int16_t s = FullScore(WHITE);
    int raw = RawScore(e, WHITE);
    ASSERT_GT(raw, 0);
    ASSERT_LT(raw, 550);
    EXPECT_EQ(s, raw / 2);
    // The bishop's side to move: behind, the rook's side has no pawns: halved as well.
    Examine("4k3/8/8/3b4/8/8/8/R3K3 b - - 0 1");
    s = FullScore(BLACK);
    raw = RawScore(e, BLACK);
    ASSERT_LT(raw, 0);
    ASSERT_GT(raw, -550);
    EXPECT_EQ(s, raw / 2);
    // A pawn for the rook's side: nothing is halved.
    Examine("4k3/8/8/3b4/8/8/7P/R3K3 w - - 0 1");
    s = FullScore(WHITE);
    EXPECT_EQ(s, RawScore(e, WHITE));
}

struct EndingCase {
    const char* name;
    const char* fen;
    int score;  // from the side to move's view
};

TEST_F(EvaluateTest, LoneKingEndings) {
    const EndingCase cases[] = {
        // 405 + corner 99 - taxicab 10 - distances 7 and 7.
        {"bishop and knight, dark bishop", "7k/8/8/8/8/2K5/8/4BN2 w - - 0 1", 480},
        // The light bishop reads the corner table mirrored: h8 counts as a8 (40).
        {"bishop and knight, light bishop", "7k/8/8/8/8/2K5/8/3B1N2 w - - 0 1", 421},
        {"bishop and knight, Black to move", "7k/8/8/8/8/2K5/8/4BN2 b - - 0 1", -480},
        // a5 out of reach (700 - 40), h2 caught (120 + 10 - 8).
        {"two pawns, White to move", "8/8/4k3/P7/8/8/7P/4K3 w - - 0 1", 782},
        // Black to move reaches a5: 120 + 40 - 40, and h2: 122.
        {"two pawns, Black to move", "8/8/4k3/P7/8/8/7P/4K3 b - - 0 1", -242},
        {"one pawn, caught", "8/8/4k3/P7/8/8/8/4K3 b - - 0 1", -50},
        {"two bare kings", "8/8/4k3/8/8/8/8/4K3 w - - 0 1", 0},
        {"a lone knight", "8/8/4k3/8/8/8/8/4KN2 b - - 0 1", 0},
        // Black wins with the pawn: 50 * (17 - 3) + 8 * (taxicab(h8, e2) - taxicab(a8, e2)).
        {"Black pawn running", "k6K/8/8/8/4p3/8/8/8 b - - 0 1", 700 + 8 * (9 - 10)},
    };
    for (const EndingCase& c : cases) {
        Examine(c.fen);
        const EvalResult r = Eval(to_move, 1);
        EXPECT_EQ(r.lone_king, 1) << c.name;
        EXPECT_EQ(r.score, c.score) << c.name << BoardText(e);
        int16_t bare = 0;
        ScoreBareKing(e, to_move, bare);
        EXPECT_EQ(bare, c.score) << c.name;
    }
}

TEST_F(EvaluateTest, RandomTermAddsUpToFive) {
    Examine(START_FEN);
    e.random_range = 6;
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const int s = FullScore(WHITE);
        EXPECT_GE(s, 10);
        EXPECT_LE(s, 15);
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(EvaluateTest, HungCountsOfTheNodeAndTheMultipleHungPenalty) {
    // White's knights on c3 and f3 are both attacked by pawns: two hung pieces cost 12 more.
    Examine("4k3/8/8/8/3p2p1/2N2N2/P7/4K3 w - - 0 1");
    const int16_t two_hung = FullScore(WHITE);
    EXPECT_EQ(e.hung_count[WHITE], 2);
    const int16_t knight_c3 = e.square_score[Sq("c3")];
    const int16_t knight_f3 = e.square_score[Sq("f3")];
    EXPECT_EQ(knight_c3, e.knight_square_value[WHITE][Sq("c3")] - 8);
    EXPECT_EQ(knight_f3, e.knight_square_value[WHITE][Sq("f3")] - 8);
    // Evaluate clears the counts of the previous node first.
    const EvalResult r = Eval(WHITE, 1);
    EXPECT_EQ(e.hung_count[WHITE], 2);
    EXPECT_EQ(r.score, two_hung);
    int total_white = 0, total_black = 0;
    for (int sq = 0; sq < 64; ++sq) {
        if (e.side_on[sq] == WHITE) total_white += e.square_score[sq];
        if (e.side_on[sq] == BLACK) total_black += e.square_score[sq];
    }
    EXPECT_EQ(r.score,
              total_white - 12 + (e.material[WHITE] - e.material[BLACK]) - total_black + 10);
}

}  // namespace
}  // namespace brisane::testing
