/*
 * Runs one engine over the whole position list and adds up the nodes of the searches. BenchNodes
 * does the work and can hand back the elapsed seconds; RunBench calls it with printing on and adds
 * the totals. The engine's clock is frozen by the display, while the reported time comes from a
 * separate steady clock.
 */
#include "apps/bench.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "apps/bench_positions.h"
#include "apps/uci_io.h"
#include "mechanics/fen.h"
#include "search/search.h"
#include "state/controls.h"
#include "state/engine.h"

namespace brisane {

namespace {

// A display that shows nothing and whose clock stands still, so that no search is cut by time.
class BenchDisplay : public Display {
  public:
    int32_t Now() override { return 1000000; }
};

}  // namespace

uint64_t BenchNodes(int depth, double* seconds, bool print) {
    BenchDisplay display;
    auto e = std::make_unique<Engine>();
    e->display = &display;
    // A total of 0 tells the caller that the engine did not start; *seconds is then left
    // untouched.
    if (StartEngine(*e) != 0) return 0;
    uint64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    int index = 0;
    for (const char* fen : BENCH_POSITIONS) {
        ++index;
        StartNewGame(*e);
        // These settings follow StartNewGame so that nothing it sets can override them.
        e->book = false;
        e->time_control_on = 0;
        e->fixed_move_time = UNLIMITED_MOVE_SECONDS;
        const FenResult r = SetPositionFromFen(*e, fen);
        // A refused FEN adds no nodes but keeps its number, since index has already advanced.
        if (!r.ok) continue;
        e->max_search_depth = static_cast<int16_t>(depth);
        e->search_depth = 0;
        SetComputerSide(*e, r.side_to_move);
        ChooseComputerMove(*e, r.side_to_move, MODE_MOVE);
        total += static_cast<uint64_t>(e->node_count);
        if (print)
            std::printf(
                "Position %2d: %-5s score %6d nodes %10d\n", index,
                MoveText(MakeMove(e->tree[0].from, e->tree[0].to), e->tree[0].flags).c_str(),
                e->root_score, e->node_count);
    }
    // The time spans the whole loop, so setting up and printing count too.
    if (seconds)
        *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return total;
}

int RunBench(int depth) {
    double seconds = 0;
    const uint64_t nodes = BenchNodes(depth, &seconds, true);
    std::printf("\nDepth: %d\nNodes searched: %llu\nTime: %.3f s\nNodes per second: %.0f\n", depth,
                static_cast<unsigned long long>(nodes), seconds,
                seconds > 0 ? nodes / seconds : 0.0);
    return 0;
}

}  // namespace brisane
