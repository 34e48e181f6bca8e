// Input and output of the command-line engine: a line reader over standard input that can be
// asked without blocking (the search polls it), and the display that turns the engine's
// user-interface operations into UCI "info" lines.
#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "engine/display.h"
#include "engine/engine.h"

namespace brisane {

class LineReader {
  public:
    // The next complete line; with block false, returns false at once when none is waiting.
    // Returns false at the end of input too (then at_end() is true).
    bool Next(std::string& line, bool block);
    bool at_end() const { return at_end_ && buffer_.empty(); }

  private:
    std::string buffer_;
    bool at_end_ = false;
};

class UciDisplay : public Display {
  public:
    explicit UciDisplay(LineReader& reader) : reader_(reader) {}

    // Starts a search: clears the flags, records the start for info times, and sets the hard
    // deadline in milliseconds from now (0 = none).
    void BeginSearch(int64_t hard_limit_ms, bool pondering, bool infinite);
    // On ponderhit: the search goes on as a normal move search with this deadline.
    void PonderHit(int64_t hard_limit_ms);
    int64_t ElapsedMs() const;

    bool quit_requested = false;
    bool stop_requested = false;
    bool pondering = false;
    bool infinite = false;
    bool ponderhit_received = false;
    int64_t node_limit = 0;           // go nodes: stop once this many are searched (0 = none)
    int64_t ponderhit_limit_ms = 0;   // deadline to apply when a ponderhit arrives
    std::deque<std::string> pending;  // commands that arrived during a search, for afterwards

    // Engine operations.
    void ShowSearchDepth(const Engine& e, DepthMarker marker) override;
    void ShowBestLine(const Engine& e, int score, const Move* line, DepthMarker marker) override;
    void PumpOneMessage(Engine& e) override;
    // Whole seconds, counted from the start of the current search so that the engine's first
    // second is a whole one.
    int32_t Now() override;

    // Handles one line read while a search runs; returns true when it was consumed.
    void HandleDuringSearch(Engine& e, const std::string& line);
    // Prints an "info ... pv" line for the given score and line.
    void PrintInfo(const Engine& e, int score, const Move* line);

  private:
    LineReader& reader_;
    std::chrono::steady_clock::time_point start_;
    int64_t hard_limit_ms_ = 0;
    int32_t clock_base_ = 1000000;
    unsigned pump_calls_ = 0;
};

// Coordinate text of a move, "e2e4" or "e7e8q" ("0000" for no move).
std::string MoveText(Move m, uint16_t flags = 0);

}  // namespace brisane
