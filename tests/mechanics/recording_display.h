// The move-input tests' display and engine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/fen.h"
#include "state/display.h"
#include "state/engine.h"
#include "tests/support/recorder.h"

namespace brisane {

// The shared test display, also keeping the squares and flags of each board update.
class RecordingDisplay : public testing::Recorder {
  public:
    void UpdateBoardDisplay(const Engine& e, int from, int to, Redraw redraw,
                            uint16_t flags) override {
        Recorder::UpdateBoardDisplay(e, from, to, redraw, flags);
        updates.push_back({from, to, redraw, flags});
    }

    struct BoardUpdate {
        int from, to;
        Redraw redraw;
        uint16_t flags;
    };
    std::vector<BoardUpdate> updates;
};

// An engine at the start of a new game, reporting to a recording display.
struct TestEngine {
    TestEngine() {
        e.display = &display;
        StartEngine(e);
    }
    // Sets up fen; the user plays the side to move.
    void SetUp(const char* fen) {
        const FenResult r = SetPositionFromFen(e, fen);
        ASSERT_TRUE(r.ok) << r.error;
        e.opponent_side = r.side_to_move;
        e.computer_side = opponent_of[r.side_to_move];
    }
    // The board as FEN, for failure messages.
    std::string Board() const { return PositionToFen(e, e.opponent_side); }

    RecordingDisplay display;
    Engine e;
};

}  // namespace brisane
