// The UCI interpreter of the command-line engine.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace brisane {

// Bounds a caller can put on the interpreter beyond what its commands ask for.
struct UciLimits {
    // Every search stops once this many nodes are searched (the first iteration always
    // finishes, so that a move exists); endless and pondering searches too. 0 = no cap.
    int64_t max_nodes = 0;
    // The opening book to use while OwnBook is on; empty = brisane.boo beside the program.
    std::string book_path;
    // The clock every time is read from, in milliseconds from any fixed start; empty = the
    // machine's steady clock. A test passes one that moves as it says, so that the clocks
    // given to go decide the search's length and chance does not.
    std::function<int64_t()> clock_ms;
    // The level played while UCI_LimitStrength is off (state/levels.h; -1: full strength). The
    // calibration plays each level by its number, measured or not.
    int level = -1;
};

// Runs the UCI interpreter on a session of command lines, in-process: reads `in` to its end
// (or to "quit") and writes every answer to `out`. Every line of `in` counts as already
// received, so a command after "go" arrives during the search, as from a GUI that types ahead.
// The interpreter answers "isready" with "readyok" and every "go" with exactly one "bestmove",
// whatever the input; a bad command gets an "info string" line naming the fault and changes
// nothing. Returns 0, or 1 when the engine's memory cannot be obtained. For tests and fuzzing.
int RunUciSession(std::istream& in, std::ostream& out, const UciLimits& limits);

// The interpreter on standard input and output, as a GUI drives it.
int RunUci(const UciLimits& limits = UciLimits{});

}  // namespace brisane
