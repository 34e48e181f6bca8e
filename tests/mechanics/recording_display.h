// A display for the mechanics tests: records the messages and board updates, and keeps a clock
// the test sets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/engine.h"
#include "mechanics/fen.h"

namespace brisane {

class RecordingDisplay : public Display {
public:
    void UpdateBoardDisplay(const Engine&, int from, int to, int redraw_all,
                            uint16_t flags) override {
        board_updates.push_back({from, to, redraw_all, flags});
    }
    void ShowWarning(const Engine&, const char* text) override { warnings.push_back(text); }
    void ShowStringMessage(const Engine&, int text_id, int caption_id) override {
        messages.push_back({text_id, caption_id});
    }
    int32_t Now() override { return now; }

    struct BoardUpdate {
        int from, to, redraw_all;
        uint16_t flags;
    };
    std::vector<BoardUpdate> board_updates;
    std::vector<std::string> warnings;
    std::vector<std::pair<int, int>> messages;  // text id, caption id
    int32_t now = 1000000;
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
