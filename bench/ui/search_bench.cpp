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
#include "bench/ui/bench_window.h"
#include "engine/engine.h"
#include "engine/search.h"
#include "mechanics/fen.h"
#include "platform/internal.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane::bench {

namespace {

// The positions of `brisane-uci bench`, in its order.
constexpr const char* POSITIONS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 11",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
    "rq3rk1/ppp2ppp/1bnpb3/3N2B1/3NP3/7P/PPPQ1PP1/2KR3R w - - 7 14",
    "r1bq1r1k/1pp1n1pp/1p1p4/4p2Q/4Pp2/1BNP4/PPP2PPP/3R1RK1 w - - 2 14",
    "r3r1k1/2p2ppp/p1p1bn2/8/1q2P3/2NPQN2/PPP3PP/R4RK1 b - - 2 15",
    "r1bbk1nr/pp3p1p/2n5/1N4p1/2Np1B2/8/PPP2PPP/2KR1B1R w kq - 0 13",
    "r1bq1rk1/ppp1nppp/4n3/3p3Q/3P4/1BP1B3/PP1N2PP/R4RK1 w - - 1 16",
    "4r1k1/r1q2ppp/ppp2n2/4P3/5Rb1/1N1BQ3/PPP3PP/R5K1 w - - 1 17",
    "2rqkb1r/ppp2p2/2npb1p1/1N1Nn2p/2P1PP2/8/PP2B1PP/R1BQK2R b KQ - 0 11",
    "r1bq1r1k/b1p1npp1/p2p3p/1p6/3PP3/1B2NN2/PP3PPP/R2Q1RK1 w - - 1 16",
    "3r1rk1/p5pp/bpp1pp2/8/q1PP1P2/b3P3/P2NQRPP/1R2B1K1 b - - 6 22",
    "6k1/6p1/6Pp/ppp5/3pn2P/1P3K2/1PP2P2/3N4 b - - 0 1",
    "3b4/5kp1/1p1p1p1p/pP1PpP1P/P1P1P3/3KN3/8/8 w - - 0 1",
    "2K5/p7/7P/5pR1/8/5k2/r7/8 w - - 0 1",
    "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4 w - - 0 1",
    "7k/3p2pp/4q3/8/4Q3/5Kp1/P6b/8 w - - 0 1",
    "8/8/8/8/5kp1/P7/8/1K1N4 w - - 0 1",
    "8/8/1P6/5pr1/8/4R3/7k/2K5 w - - 0 1",
};

// The searches of the bench in the game window, set up as the bench sets them up (the new game
// repaints the board). Returns the total nodes.
uint64_t WindowBenchNodes(HWND hwnd, bool stats_open, int depth) {
    Engine& e = GameEngine();
    uint64_t total = 0;
    for (const char* fen : POSITIONS) {
        // The statistics window stays open from one position to the next, as during a game
        // (a new game would close it).
        e.stats_window_open = 0;
        StartNewGame(e);
        if (stats_open) OpenStatsWindow(hwnd, ui.app_instance);
        e.book = 0;
        e.time_control_on = 0;
        e.fixed_move_time = 99999;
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
                std::size(POSITIONS), depth, rounds);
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
