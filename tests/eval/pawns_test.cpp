// Pawn scoring: structure, passed pawns and the race, and the pawn's attacked/hung rule.
#include "eval/pawns.h"

#include <gtest/gtest.h>

#include "eval/eval_tables.h"
#include "eval_fixture.h"

namespace brisane::testing {
namespace {

struct PawnCase {
    const char* name;
    const char* fen;
    const char* square;
    int score;
};

// Every case is at stage 10 (no pieces besides the kings), so the passed-pawn tables count in
// full. The pawn tables: PAWN_ADVANCE * 7 / 10 for an isolated pawn, * 10 / 10 otherwise, + 10.
TEST_F(EvalTest, PawnScores) {
    const PawnCase cases[] = {
        // 21 (16 * 7 / 10 + 10) - 24 (isolated) - 6 - 4 (weak, open file) + 15 (contested, t = 3).
        {"passed on e4, d6 attacks e5", "4k3/8/3p4/8/4P3/8/8/4K3 w - - 0 1", "e4", 2},
        {"passed on e4 beside Black's d and f pawns", "4k3/3p1p2/8/8/4P3/8/8/4K3 w - - 0 1", "e4",
         2},
        // The king guards e7 and stands on e8: hindered, 35.
        {"passed on e4, path hindered", "4k3/2p3p1/8/8/4P3/8/8/4K3 w - - 0 1", "e4", 22},
        // 32 - 24 - 10 + 600: unstoppable, out of the king's reach, Black without pieces.
        {"unstoppable on the seventh", "k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", 598},
        // Doubled on an isolated file: isolated only. a3: 14 - 12 - 10 + 25 (in reach).
        {"isolated doubled, front", "4k3/8/8/8/8/P7/P7/4K3 w - - 0 1", "a3", 17},
        // a2: 12 - 12 - 14 (weak, blocked) + 15.
        {"isolated doubled, back", "4k3/8/8/8/8/P7/P7/4K3 w - - 0 1", "a2", 1},
        // With a b-pawn beside them: doubled (-14), not weak (b2 covers a3).
        {"doubled, front", "4k3/8/8/8/8/P7/PP6/4K3 w - - 0 1", "a3", 16 - 14 + 25},
        {"doubled, back", "4k3/8/8/8/8/P7/PP6/4K3 w - - 0 1", "a2", 14 - 14 + 15},
    };
    for (const PawnCase& c : cases) {
        Examine(c.fen);
        ASSERT_EQ(e.stage, 10) << c.name;
        EXPECT_EQ(ScorePawn(e, Sq(c.square), to_move), c.score) << c.name << BoardText(e);
    }
}

TEST_F(EvalTest, TheSideToMoveGivesTheKingARowInTheRace) {
    // Pawn a5, Black king e6 at distance 4. White to move: out of reach, unstoppable (200).
    // Black to move: in reach, hindered (50).
    Examine("8/8/4k3/P7/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(ScorePawn(e, Sq("a5"), WHITE) - ScorePawn(e, Sq("a5"), BLACK), 200 - 50);
}

TEST_F(EvalTest, PassedPawnTermVanishesAtStageZero) {
    // Without Black's e-pawn the e2 pawn is passed, but at stage 0 the term is 0.
    Examine(START_FEN);
    const int16_t with_e7 = ScorePawn(e, Sq("e2"), WHITE);
    Examine("rnbqkbnr/pppp1ppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    ASSERT_EQ(e.stage, 0);
    EXPECT_EQ(ScorePawn(e, Sq("e2"), WHITE), with_e7);
}

TEST_F(EvalTest, BlockedCentrePawn) {
    Examine("4k3/3p4/8/8/8/7N/3PP3/4K3 w - - 0 1");
    const int16_t free = ScorePawn(e, Sq("d2"), WHITE);
    Examine("4k3/3p4/8/8/8/3N4/3PP3/4K3 w - - 0 1");
    EXPECT_EQ(ScorePawn(e, Sq("d2"), WHITE) - free, -15);
    // Black's e7 pawn behind a White piece on e6.
    Examine("4k3/4pp2/4N3/8/8/8/4P3/4K3 b - - 0 1", BLACK);
    const int16_t blocked = ScorePawn(e, Sq("e7"), BLACK);
    Examine("4k3/4pp2/7N/8/8/8/4P3/4K3 b - - 0 1", BLACK);
    EXPECT_EQ(blocked - ScorePawn(e, Sq("e7"), BLACK), -15);
}

struct PawnHungCase {
    const char* name;
    const char* fen;
    int score, hung;
};

TEST_F(EvalTest, PawnAttackedAndHung) {
    const PawnHungCase cases[] = {
        {"pawn against pawn", "4k3/8/8/3p4/4P3/3P4/8/4K3 w - - 0 1", 0, 0},
        {"attacked by a pawn, held by a knight", "4k3/8/8/3p4/4P3/2N5/8/4K3 w - - 0 1", -6, 0},
        {"attacked by two pawns, held by one", "4k3/8/8/3p1p2/4P3/3P4/8/4K3 w - - 0 1", -8, 1},
        {"attacked by a knight, undefended", "4k3/8/5n2/8/4P3/8/8/4K3 w - - 0 1", -8, 1},
        {"attacked by a knight, held by a pawn", "4k3/8/5n2/8/4P3/3P4/8/4K3 w - - 0 1", 0, 0},
        {"attacked by a knight, blocked: trapped too", "4k3/8/5n2/4p3/4P3/8/8/4K3 w - - 0 1", -8,
         2},
        {"attacked by a pawn it can take: not trapped", "4k3/8/4p3/3p4/4P3/8/8/4K3 w - - 0 1", -8,
         1},
        {"blocked, undefended, nothing to take", "4k3/8/8/4p3/4P3/8/8/4K3 w - - 0 1", 0, 0},
    };
    for (const PawnHungCase& c : cases) {
        Examine(c.fen);
        int16_t s = 0;
        ApplyPawnHungRule(e, Sq("e4"), s);
        EXPECT_EQ(s, c.score) << c.name << BoardText(e);
        EXPECT_EQ(e.hung_count[WHITE], c.hung) << c.name << BoardText(e);
    }
}

}  // namespace
}  // namespace brisane::testing
