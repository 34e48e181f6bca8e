// The engine mode's limits as its message pump keeps them: the hard deadline (from the search's
// start or from a ponderhit), the node limit of go nodes and the node cap, none of which cuts the
// first iteration.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../support/board_text.h"
#include "apps/uci_io.h"

namespace brisane {
namespace {

// Standard input is looked at every 256th pump call, and the limits with it.
constexpr int PUMP_CALLS_PER_LOOK = 256;

TEST(UciLimits, TheHardDeadlineAndNodeLimitsSpareTheFirstIteration) {
    constexpr int64_t NONE = 0;
    const struct {
        const char* name;
        int16_t depth;
        int64_t hard_ms, node_limit, node_cap;
        int64_t ponderhit_at_ms;  // -1: no pondering; else a ponderhit with hard_ms
        int64_t elapsed_ms;
        int32_t nodes;
        bool stopped;
    } cases[] = {
        {"deadline passed, first iteration", 1, 500, NONE, NONE, -1, 9000, 10, false},
        {"deadline passed, second iteration", 2, 500, NONE, NONE, -1, 500, 10, true},
        {"deadline to come", 2, 500, NONE, NONE, -1, 499, 10, false},
        {"no deadline", 5, NONE, NONE, NONE, -1, 999999, 10, false},
        {"node limit reached, first iteration", 1, NONE, 100, NONE, -1, 0, 5000, false},
        {"node limit reached", 2, NONE, 100, NONE, -1, 0, 100, true},
        {"node limit to come", 2, NONE, 100, NONE, -1, 0, 99, false},
        {"node cap reached, first iteration", 1, NONE, NONE, 100, -1, 0, 5000, false},
        {"node cap reached", 3, NONE, NONE, 100, -1, 0, 100, true},
        // After a ponderhit the move's limit counts from the ponderhit.
        {"ponderhit, deadline to come", 4, 500, NONE, NONE, 300, 799, 10, false},
        {"ponderhit, deadline passed", 4, 500, NONE, NONE, 300, 800, 10, true},
        {"ponderhit, deadline passed, first iteration", 1, 500, NONE, NONE, 300, 9000, 10, false},
    };
    for (const auto& c : cases) {
        std::istringstream no_input;
        LineReader reader(no_input);
        std::ostringstream out;
        UciDisplay display(reader, out);
        constexpr int64_t START_MS = 1000;
        int64_t now_ms = START_MS;
        display.clock_ms = [&now_ms] { return now_ms; };
        display.node_limit = c.node_limit;
        display.node_cap = c.node_cap;
        auto e = testing::NewEngine(START_FEN, &display);
        if (c.ponderhit_at_ms < 0) {
            display.BeginSearch(c.hard_ms, false, false);
        } else {
            display.BeginSearch(NONE, true, false);
            now_ms = START_MS + c.ponderhit_at_ms;
            display.PonderHit(c.hard_ms);
        }
        now_ms = START_MS + c.elapsed_ms;
        e->search_depth = c.depth;
        e->node_count = c.nodes;
        e->stop_search = 0;
        for (int i = 0; i < PUMP_CALLS_PER_LOOK; ++i) display.PumpOneMessage(*e);
        EXPECT_EQ(e->stop_search != 0, c.stopped) << c.name;
    }
}

}  // namespace
}  // namespace brisane
