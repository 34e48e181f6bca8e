// Repaint speed of the game window: the whole window (board, labels, 32 pieces, status lines)
// and the repaint after one move (its two squares), drawing only (headless) and drawing plus
// presenting (SDL2 on the display, or SDL's offscreen driver without one).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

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
    std::printf("  %-40s median %7.1f us   best %7.1f us   (%d rounds)\n", label,
                us[us.size() / 2], us.front(), rounds);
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
        UpdateBoardDisplay(hwnd, from, to, 0, 0);
        there = !there;
    });
    DestroyWindow(hwnd);
}

}  // namespace

int main() {
    if (!plat::FontsAvailable()) return 1;
    plat::InitState(plat::MakeHeadlessBackend());
    Run("headless (draw only)");
    plat::ShutdownState();

    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") && !driver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("BRISANE_SCALE", "1", 0);
    auto sdl = plat::MakeSdlBackend();
    if (!sdl) {
        std::printf("SDL2 backend: no display, skipped\n");
        return 0;
    }
    plat::InitState(std::move(sdl));
    Run(std::getenv("DISPLAY") ? "SDL2, draw and present" : "SDL2 offscreen, draw and present");
    plat::ShutdownState();
    return 0;
}
