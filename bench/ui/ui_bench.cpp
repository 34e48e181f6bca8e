// Speed of the game window, in printed figures (no test asserts on time):
//   repaint   the whole window and the two squares of a move, drawn (headless) and drawn and
//             presented (SDL2 on the display, or SDL's offscreen driver without one);
//   search    the computer's search inside the window against `brisane-uci bench`;
//   latency   from the user's second click to the move on the board, and from the computer's
//             move being chosen to it being on the board;
//   callgrind KIND [DEPTH]   one fixed search workload to count instructions with callgrind.
// Usage: brisane_ui_bench [repaint | search [ROUNDS] | latency [ROUNDS] | callgrind KIND [DEPTH]]
// With no argument it runs repaint, search and latency.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/bench.h"
#include "bench/ui/bench_window.h"
#include "engine/engine.h"
#include "platform/backend.h"
#include "platform/internal.h"
#include "ui/board.h"
#include "ui/chess_window.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace {

using namespace brisane;

// Median and best time of one call of work, in microseconds.
void Measure(const char* label, int rounds, const std::function<void()>& work) {
    std::vector<double> us;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("  %-40s median %7.1f us   best %7.1f us   (%d rounds)\n", label, us[us.size() / 2],
                us.front(), rounds);
}

void Run(const char* backend) {
    std::printf("%s\n", backend);
    ResetUiState();
    HINSTANCE instance = plat::DefaultInstance();
    RegisterChessResources(instance);
    Engine engine;
    WindowDisplay display;
    HWND hwnd = OpenGame(instance, nullptr, engine, display, SW_SHOW);
    if (!hwnd) {
        std::printf("  the window did not open\n");
        return;
    }
    Measure("full repaint of the window", 300, [&] {
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    });
    // e2-e4 and back, shown as the engine shows a move: the two squares repainted at once.
    bool there = false;
    Measure("repaint after one move (two squares)", 1000, [&] {
        const int from = there ? 28 : 12, to = there ? 12 : 28;
        std::swap(engine.piece_on[from], engine.piece_on[to]);
        std::swap(engine.side_on[from], engine.side_on[to]);
        UpdateBoardDisplay(hwnd, from, to, Redraw::MoveSquares, 0);
        there = !there;
    });
    DestroyWindow(hwnd);
}

}  // namespace

namespace brisane::bench {

void RunRepaintBench() {
    plat::InitState(plat::MakeHeadlessBackend());
    Run("headless (draw only)");
    plat::ShutdownState();

    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") && !driver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("BRISANE_SCALE", "1", 0);
    auto sdl = plat::MakeSdlBackend();
    if (!sdl) {
        std::printf("SDL2 backend: no display, skipped\n");
        return;
    }
    plat::InitState(std::move(sdl));
    Run(std::getenv("DISPLAY") ? "SDL2, draw and present" : "SDL2 offscreen, draw and present");
    plat::ShutdownState();
}

}  // namespace brisane::bench

int main(int argc, char** argv) {
    using namespace brisane::bench;
    if (!plat::FontsAvailable()) return 1;
    // The window writes its colours when it closes: not into the user's own settings.
    char config[] = "/tmp/brisane_ui_bench.XXXXXX";
    const bool own_config = !std::getenv("BRISANE_CONFIG_DIR") && mkdtemp(config);
    if (own_config) setenv("BRISANE_CONFIG_DIR", config, 1);
    const std::string part = argc > 1 ? argv[1] : "all";
    const int number = argc > 2 ? std::atoi(argv[2]) : 0;
    int code = 0;
    if (part == "callgrind") {
        code = RunCallgrindWorkload(argc > 2 ? argv[2] : "", argc > 3 ? std::atoi(argv[3]) : 5);
    } else if (part == "repaint" || part == "search" || part == "latency" || part == "all") {
        if (part == "repaint" || part == "all") RunRepaintBench();
        if (part == "search" || part == "all")
            RunSearchBench(brisane::BENCH_DEPTH, number > 0 ? number : 3);
        if (part == "latency" || part == "all") RunLatencyBench(number > 0 ? number : 20);
    } else {
        std::fprintf(stderr,
                     "usage: brisane_ui_bench [repaint | search [ROUNDS] | latency [ROUNDS] | "
                     "callgrind plain|closed|open [DEPTH]]\n");
        code = 2;
    }
    if (own_config) std::filesystem::remove_all(config);
    return code;
}
