// Shared set-up of the evaluation tests: an engine on a FEN position, examined as the move
// selection examines its root, with the hung counts cleared as a node's evaluation clears them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/board_text.h"
#include "eval/evaluate.h"
#include "eval/examine.h"
#include "mechanics/fen.h"
#include "state/engine.h"

namespace brisane::testing {

class EvalTest : public ::testing::Test {
  protected:
    std::unique_ptr<Engine> engine = NewEngine();
    Engine& e = *engine;
    Side to_move = WHITE;

    // Sets up the position and examines it; `scoring` becomes the scoring side.
    void Examine(const std::string& fen, Side scoring = WHITE) {
        const FenResult r = SetPositionFromFen(e, fen);
        ASSERT_TRUE(r.ok) << fen << ": " << r.error;
        to_move = r.side_to_move;
        SurveyRootPosition(e);
        e.hung_count = {0, 0};
        e.scoring_side = scoring;
    }

    int16_t FullScore(Side side) {
        int16_t s = 0;
        ScoreInFull(e, side, s);
        return s;
    }
};

}  // namespace brisane::testing
