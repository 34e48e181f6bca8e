// Input and output of the command-line engine: a line reader over standard input (or over text
// in memory) that can be asked without blocking, since the search polls it; the display that
// turns the engine's user-interface operations into UCI "info" lines; and the coordinate text of
// moves, promotion letters included.
#pragma once

#include <deque>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "state/display.h"
#include "state/engine.h"
#include "state/time_control.h"

namespace brisane {

// The longest command line taken; a longer one is dropped whole (a GUI's longest, a position
// with hundreds of moves, is a few kilobytes).
constexpr size_t MAX_LINE_BYTES = 1 << 20;

class LineReader {
  public:
    LineReader() = default;                              // standard input
    explicit LineReader(std::istream& in) : in_(&in) {}  // text in memory: every line is waiting

    // The next complete line; with block false, returns false at once when none is waiting.
    // Returns false at the end of input too (then at_end() is true).
    bool Next(std::string& line, bool block);
    bool at_end() const { return at_end_ && buffer_.empty(); }
    // Lines dropped for being longer than MAX_LINE_BYTES since the last call.
    int TakeDroppedLines();

  private:
    // Reads what is waiting into the buffer; false when nothing was waiting.
    bool Fill(bool block);

    std::istream* in_ = nullptr;
    std::string buffer_;
    size_t scanned_ = 0;     // bytes of the buffer known to hold no line end
    bool skipping_ = false;  // inside an over-long line, dropped up to its end
    bool at_end_ = false;
    int dropped_ = 0;
};

// Writes one line of output and hands it on at once (a GUI waits for it).
void Say(std::ostream& out, const std::string& text);

// The words of a command line: its tokens are separated by any run of blanks (spaces and tabs).
std::vector<std::string> SplitWords(const std::string& line);

class UciDisplay : public Display {
  public:
    UciDisplay(LineReader& reader, std::ostream& out) : out(out), reader_(reader) {}

    // Starts a search: clears the flags, records the start for info times, and sets the hard
    // deadline in milliseconds from now (0 = none).
    void BeginSearch(int64_t hard_limit_ms, bool pondering, bool infinite);
    // On ponderhit: the search goes on as a normal move search with this deadline.
    void PonderHit(int64_t hard_limit_ms);
    int64_t ElapsedMs() const;

    std::ostream& out;
    bool quit_requested = false;
    bool stop_requested = false;
    bool pondering = false;
    bool infinite = false;
    bool unbounded = false;  // a search with no limit at all: it stops at the end of input
    bool ponderhit_received = false;
    int64_t node_limit = 0;          // go nodes: stop once this many are searched (0 = none)
    int64_t node_cap = 0;            // a cap every search keeps, endless ones too (0 = none)
    int64_t ponderhit_limit_ms = 0;  // deadline to apply when a ponderhit arrives
    // The clock read for every time, in ms from any fixed start; empty: the steady clock.
    std::function<int64_t()> clock_ms;
    std::deque<std::string> pending;  // commands that arrived during a search, for afterwards
    // go searchmoves: the root searches only these moves (empty: every move).
    std::vector<TreeEntry> root_moves;

    // Engine operations.
    void ShowSearchDepth(const Engine& e, DepthMarker marker) override;
    void ShowBestLine(const Engine& e, int score, const Move* line, DepthMarker marker) override;
    void PumpOneMessage(Engine& e) override;
    void ChooseRootMoves(Engine& e) override;
    // Whole seconds, counted from the start of the current search so that the engine's first
    // second is a whole one.
    int32_t Now() override;

    // Handles one line read while a search runs: stop, ponderhit, isready and quit at once,
    // anything else once the search has returned.
    void HandleDuringSearch(Engine& e, const std::string& line);
    // Prints an "info ... pv" line for the given score and line; one of several lines says which
    // (multipv k, 0: none) and whether its score is only an upper bound.
    void PrintInfo(const Engine& e, int score, const Move* line, int multipv = 0,
                   bool upper_bound = false);

  private:
    LineReader& reader_;
    int64_t NowMs() const;

    int64_t start_ms_ = 0;
    HardDeadline deadline_;
    int32_t clock_base_ = 1000000;
    unsigned pump_calls_ = 0;
};

// Coordinate text of a move, "e2e4" or "e7e8q" ("0000" for no move); flags give the promotion.
std::string MoveText(Move m, uint16_t flags = 0);

// Coordinate texts of moves played one after another from the engine's position, each with its
// promotion letter. A Move holds no promotion kind: first_flags gives the first move's, and a
// later pawn reaching the last row is written as promoting to a queen, the kind the search tries
// first. The list ends at its first 0 or after count moves.
std::vector<std::string> LineTexts(const Engine& e, const Move* moves, int count,
                                   uint16_t first_flags);

// The flags of the root move m (its promotion kind): the root entry with the given score when
// several kinds share the squares, else the best-ordered one; 0 when m is no root promotion.
uint16_t RootMoveFlags(const Engine& e, Move m, int score);

}  // namespace brisane
