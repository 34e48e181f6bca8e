// Whole games of the engine against itself at a shallow depth: every move legal, the state
// exact after every move, and every game ends by mate, a draw rule or the move limit.
#include <gtest/gtest.h>

#include <sstream>

#include "../support/board_text.h"
#include "../support/recorder.h"
#include "engine/search.h"
#include "mechanics/attacks.h"
#include "mechanics/notation.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::ExpectIncrementalStateExact;
using testing::NewEngine;
using testing::Recorder;

constexpr const char* OPENINGS[] = {
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7",  // Ruy Lopez
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6",  // Sicilian Najdorf
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8",  // Queen's Gambit Declined
    "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 e8g8",  // King's Indian
    "c2c4 e7e5 b1c3 g8f6 g1f3 b8c6 g2g3 d7d5 c4d5 f6d5",  // English
    "e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4e5 c7c5 a2a3 b4c3",  // French Winawer
};

TEST(SelfPlay, GamesEndProperlyWithExactStateThroughout) {
    for (const char* opening : OPENINGS) {
        Recorder rec;
        auto e = NewEngine(START_FEN, &rec);
        e->book = 0;
        e->time_control_on = 0;
        e->fixed_move_time = 99999;
        std::istringstream moves(opening);
        for (std::string m; moves >> m;) {
            // The move input plays for the user's side.
            e->opponent_side = e->game_count % 2 ? BLACK : WHITE;
            e->computer_side = opponent_of[e->opponent_side];
            ASSERT_EQ(EnterUserMove(*e, m.c_str(), ENTER_PLAY), 1) << opening << " " << m;
        }
        e->both_sides = 1;
        e->max_search_depth = 3;
        Side side = e->game_count % 2 ? BLACK : WHITE;
        int moves_played = 0;
        while (!e->game_over) {
            const int16_t before = e->game_count;
            e->computer_side = side;
            e->opponent_side = opponent_of[side];
            ChooseComputerMove(*e, side, MODE_MOVE);
            if (e->game_count == before + 1) {
                ++moves_played;
                ASSERT_FALSE(IsSquareAttacked(*e, e->piece_list[side][0], opponent_of[side]))
                    << opening << " move " << e->game_count << " leaves the king attacked"
                    << BoardText(*e);
                ExpectIncrementalStateExact(
                    *e, std::string(opening) + " after move " + std::to_string(e->game_count));
                if (HasFatalFailure()) return;
            } else {
                ASSERT_TRUE(e->game_over) << "no move made but the game goes on" << BoardText(*e);
            }
            side = opponent_of[side];
            ASSERT_LE(e->game_count, 471);
        }
        const bool mate = e->root_score == 9998 || e->root_score == -9999;
        const bool draw = (e->tree[0].flags & FLAG_DRAW) != 0;
        const bool limit = e->game_count > 470;
        EXPECT_TRUE(mate || draw || limit) << opening << ": ended with score " << e->root_score;
        EXPECT_GT(moves_played, 0);
    }
}

}  // namespace
}  // namespace brisane
