// The computer's search inside the game window against the same searches without a window:
// the positions and depth of `brisane-uci bench` (its own code is run for the reference), run
// through ChooseComputerMove with the window's display, so that every pump of the queue and
// every display call of a real game happens (the status lines, the board, with the statistics
// window closed and open). The clock stands still in both, so both search the same trees: the
// node counts must agree.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "apps/bench.h"
#include "apps/bench_positions.h"
#include "bench/ui/bench_window.h"
#include "mechanics/fen.h"
#include "platform/internal.h"
#include "search/search.h"
#include "state/engine.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane::bench {

namespace {

// The searches of the bench in the game window, set up as the bench sets them up (the new game
// repaints the board). Returns the total nodes.
uint64_t WindowBenchNodes(HWND hwnd, bool stats_open, int depth) {
    Engine& e = GameEngine();
    uint64_t total = 0;
    for (const char* fen : BENCH_POSITIONS) {
        // The statistics window stays open from one position to the next, as during a game
        // (a new game would close it).
        e.stats_window_open = false;
        StartNewGame(e);
        if (stats_open) OpenStatsWindow(hwnd, ui.app_instance);
        e.book = false;
        e.time_control_on = 0;
        e.fixed_move_time = UNLIMITED_MOVE_SECONDS;
        const FenResult r = SetPositionFromFen(e, fen);
        if (!r.ok) continue;
        e.max_search_depth = static_cast<int16_t>(depth);
        e.search_depth = 0;
        e.computer_side = r.side_to_move;
        e.opponent_side = opponent_of[r.side_to_move];
        ChooseComputerMove(e, r.side_to_move, MODE_MOVE);
        total += static_cast<uint64_t>(e.node_count);
    }
    return total;
}

struct Run {
    const char* name;
    uint64_t nodes = 0;
    double best_wall = 1e30, best_cpu = 1e30;
    void Note(uint64_t n, double wall, double cpu) {
        nodes = n;
        best_wall = std::min(best_wall, wall);
        best_cpu = std::min(best_cpu, cpu);
    }
    double WallRate() const { return static_cast<double>(nodes) / best_wall; }
    double CpuRate() const { return static_cast<double>(nodes) / best_cpu; }
};

template <typename Work>
void Time(Run& run, Work work) {
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    const uint64_t nodes = work();
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    run.Note(nodes, wall, CpuSeconds() - cpu0);
}

// The game window on the headless backend with a fresh engine whose clock stands still, as the
// bench takes a fresh engine for every run (a new game does not reset everything a search
// leaves behind, and the searches would differ a little).
struct BenchWindow {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    BenchDisplay display;
    HWND hwnd = nullptr;

    BenchWindow() {
        plat::InitState(plat::MakeHeadlessBackend());
        display.frozen_clock = true;
        hwnd = OpenBenchWindow(*engine, display);
    }
    ~BenchWindow() {
        if (hwnd) CloseBenchWindow(hwnd);
        plat::ShutdownState();
    }
};

}  // namespace

void RunSearchBench(int depth, int rounds) {
    std::printf("search: the bench's %zu positions at depth %d, best of %d runs each\n",
                std::size(BENCH_POSITIONS), depth, rounds);
    Run plain{"brisane-uci bench (no window)"}, closed{"in the window, statistics closed"},
        open{"in the window, statistics open"};
    // The kinds take turns, so that a change in the machine's load touches all of them.
    for (int round = 0; round < rounds; ++round) {
        Time(plain, [&] { return BenchNodes(depth); });
        for (Run* run : {&closed, &open}) {
            BenchWindow window;
            if (!window.hwnd) {
                std::printf("  the window did not open\n");
                return;
            }
            Time(*run, [&] { return WindowBenchNodes(window.hwnd, run == &open, depth); });
        }
    }
    for (const Run* r : {&plain, &closed, &open})
        std::printf(
            "  %-34s nodes %9llu   %8.0f nodes/s (wall %.3f s)   %8.0f nodes/cpu-s (cpu %.3f s)\n",
            r->name, static_cast<unsigned long long>(r->nodes), r->WallRate(), r->best_wall,
            r->CpuRate(), r->best_cpu);
    for (const Run* r : {&closed, &open}) {
        std::printf("  %-34s %5.1f%% of brisane-uci bench (wall), %5.1f%% (cpu)%s\n", r->name,
                    100.0 * r->WallRate() / plain.WallRate(),
                    100.0 * r->CpuRate() / plain.CpuRate(),
                    r->nodes == plain.nodes ? "" : "   NODE COUNTS DIFFER: not the same searches");
    }
}

// Kept out of line under this name, so that callgrind can count this function alone
// (--collect-atstart=no --toggle-collect='*CallgrindWorkload*').
[[gnu::noinline]] uint64_t CallgrindWorkload(HWND hwnd, int kind, int depth) {
    if (kind == 0) return BenchNodes(depth);
    return WindowBenchNodes(hwnd, kind == 2, depth);
}

int RunCallgrindWorkload(const char* kind, int depth) {
    const char* const kinds[] = {"plain", "closed", "open"};
    int k = 0;
    while (k < 3 && std::strcmp(kind, kinds[k]) != 0) ++k;
    if (k == 3) {
        std::fprintf(stderr, "callgrind workload: plain, closed or open\n");
        return 2;
    }
    BenchWindow window;
    if (!window.hwnd) return 1;
    const uint64_t nodes = CallgrindWorkload(window.hwnd, k, depth);
    std::printf("%s: %llu nodes at depth %d\n", kind, static_cast<unsigned long long>(nodes),
                depth);
    return 0;
}

}  // namespace brisane::bench
