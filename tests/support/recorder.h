// A display for tests: records what the engine showed, drives the calendar clock, and can stop
// a search after a given number of message-pump calls.
#pragma once

#include <string>
#include <vector>

#include "state/display.h"
#include "state/engine.h"

namespace brisane::testing {

class Recorder : public Display {
  public:
    int board_updates = 0;
    int full_redraws = 0;
    int turns = 0;
    int clocks = 0;
    int computer_moves = 0;
    int stats_closed = 0;
    int pumps = 0;
    int stop_after_pumps = -1;  // when >= 0, the pump sets stop_search on that call
    int32_t now = 1000000;      // the calendar clock, in seconds
    std::vector<std::string> warnings;
    std::vector<std::pair<int, int>> string_messages;
    std::vector<DepthMarker> depth_markers;
    std::vector<int> best_line_scores;

    void UpdateBoardDisplay(const Engine&, int, int, Redraw redraw, uint16_t) override {
        ++board_updates;
        if (redraw == Redraw::WholeBoard) ++full_redraws;
    }
    void ShowTurn(const Engine&) override { ++turns; }
    void ShowClock(const Engine&) override { ++clocks; }
    void ShowSearchDepth(const Engine&, DepthMarker marker) override {
        depth_markers.push_back(marker);
    }
    void ShowBestLine(const Engine&, int score, const Move*, DepthMarker) override {
        best_line_scores.push_back(score);
    }
    void ShowComputerMove(const Engine&) override { ++computer_moves; }
    void CloseStatsWindow(const Engine&) override { ++stats_closed; }
    void ShowWarning(const Engine&, const char* text) override { warnings.emplace_back(text); }
    void ShowStringMessage(const Engine&, int text_id, int caption_id) override {
        string_messages.emplace_back(text_id, caption_id);
    }
    void PumpOneMessage(Engine& e) override {
        if (stop_after_pumps >= 0 && pumps == stop_after_pumps) e.stop_search = 1;
        ++pumps;
    }
    int32_t Now() override { return now; }
};

}  // namespace brisane::testing
