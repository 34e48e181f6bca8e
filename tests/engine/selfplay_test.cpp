// Whole games of the engine against itself at a shallow depth: every move legal, the state
// exact after every move, and every game ends by mate, a draw rule or the move limit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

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

// Every 40th line of the shipped book (the moves before its ';').
std::vector<std::string> Openings() {
    std::vector<std::string> lines;
    std::ifstream in(std::string(BRISANE_TEST_DATA) + "/brisane.boo");
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string moves = line.substr(0, line.find(';'));
        if (moves.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (n++ % 40 == 0) lines.push_back(moves);
    }
    return lines;
}

TEST(SelfPlay, GamesEndProperlyWithExactStateThroughout) {
    const std::vector<std::string> openings = Openings();
    ASSERT_GE(openings.size(), 6u);
    for (const std::string& opening : openings) {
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
                // The move selection counted the piece kinds before its move.
                ExpectIncrementalStateExact(
                    *e, opening + " after move " + std::to_string(e->game_count),
                    e->game_count - 1);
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
