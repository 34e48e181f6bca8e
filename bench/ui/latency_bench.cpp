// How fast a move reaches the board: (b) from the user's second click to the move drawn on the
// board, which happens before the computer starts thinking, and (c) from the computer's move
// being chosen to it being drawn. Each is timed to the drawing in the window's framebuffer and
// to the presentation of the window (headless: the backend's Present; SDL2: on the screen).
// Every round is a new game: e2 is clicked, then after a pause e4, and the computer answers
// with a search of a few plies (no book, so that it really searches).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "bench/ui/bench_window.h"
#include "platform/internal.h"
#include "state/engine.h"
#include "ui/board.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace brisane::bench {

namespace {

constexpr int COMPUTER_DEPTH = 4;
// The user's hand between the two clicks: long enough for the window to have shown the first.
constexpr auto PAUSE_BETWEEN_CLICKS = std::chrono::milliseconds(30);

struct Marks {
    Clock::time_point click, user_drawn, user_shown, chosen, computer_drawn, computer_shown;
    bool has_click = false, has_user_drawn = false, has_user_shown = false, has_chosen = false,
         has_computer_drawn = false, has_computer_shown = false;
};

// A press and a release at the centre of a display square.
void ScriptClick(TimedBackend& backend, HWND hwnd, int column, int row) {
    const std::array<POINT, 4> q = SquareQuad(column, row);
    const POINT origin = plat::FramebufferOrigin(hwnd);
    plat::Event ev;
    ev.surface = backend.watched_surface;
    ev.x = origin.x + (q[0].x + q[1].x + q[2].x + q[3].x) / 4;
    ev.y = origin.y + (q[0].y + q[2].y) / 2;
    ev.type = plat::Event::MouseDown;
    backend.script.push_back(ev);
    ev.type = plat::Event::MouseUp;
    backend.script.push_back(ev);
}

struct Figures {
    std::vector<double> user_drawn, user_shown, computer_drawn, computer_shown;
};

void Print(const char* label, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("  %-52s not measured\n", label);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %-52s median %6.2f ms   best %6.2f ms   worst %6.2f ms   (%zu rounds)\n", label,
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
}

void Run(const char* name, std::unique_ptr<plat::Backend> inner, int rounds) {
    std::printf("%s\n", name);
    auto owned = std::make_unique<TimedBackend>(std::move(inner));
    TimedBackend& backend = *owned;
    plat::InitState(std::move(owned));
    Engine engine;
    BenchDisplay display;
    HWND hwnd = OpenBenchWindow(engine, display);
    if (!hwnd) {
        std::printf("  the window did not open\n");
        plat::ShutdownState();
        return;
    }
    backend.watched_surface = plat::Win(hwnd)->surface;
    RunUntilIdle(hwnd);

    Marks m;
    bool armed = false;
    backend.on_scripted_press = [&](const plat::Event&) {
        if (armed && !m.has_click) m.click = Clock::now(), m.has_click = true;
    };
    display.after_board_drawn = [&] {
        if (m.has_click && !m.has_user_drawn) m.user_drawn = Clock::now(), m.has_user_drawn = true;
    };
    display.before_computer_move = [&] {
        if (m.has_user_drawn && !m.has_chosen) m.chosen = Clock::now(), m.has_chosen = true;
    };
    display.after_computer_move = [&] {
        if (m.has_chosen && !m.has_computer_drawn)
            m.computer_drawn = Clock::now(), m.has_computer_drawn = true;
    };
    backend.on_present = [&] {
        if (m.has_user_drawn && !m.has_user_shown)
            m.user_shown = Clock::now(), m.has_user_shown = true;
        if (m.has_computer_drawn && !m.has_computer_shown)
            m.computer_shown = Clock::now(), m.has_computer_shown = true;
    };

    Figures f;
    Engine& e = GameEngine();
    for (int round = 0; round < rounds; ++round) {
        PostMessage(hwnd, WM_COMMAND, CMD_NEW, 0);
        RunUntilIdle(hwnd);
        e.book = false;
        e.max_search_depth = COMPUTER_DEPTH;
        m = Marks{};
        armed = false;
        ScriptClick(backend, hwnd, 4, 1);  // e2
        RunUntilIdle(hwnd);
        std::this_thread::sleep_for(PAUSE_BETWEEN_CLICKS);
        armed = true;
        ScriptClick(backend, hwnd, 4, 3);  // e4
        RunUntilIdle(hwnd);
        if (e.game_count != 2) {
            std::printf("  round %d: the moves were not played (%d in the record)\n", round + 1,
                        e.game_count);
            break;
        }
        if (m.has_user_drawn) f.user_drawn.push_back(Milliseconds(m.click, m.user_drawn));
        if (m.has_user_shown) f.user_shown.push_back(Milliseconds(m.click, m.user_shown));
        if (m.has_computer_drawn)
            f.computer_drawn.push_back(Milliseconds(m.chosen, m.computer_drawn));
        if (m.has_computer_shown)
            f.computer_shown.push_back(Milliseconds(m.chosen, m.computer_shown));
    }
    Print("(b) second click -> user's move drawn", f.user_drawn);
    Print("(b) second click -> user's move presented", f.user_shown);
    Print("(c) computer's move chosen -> drawn", f.computer_drawn);
    Print("(c) computer's move chosen -> presented", f.computer_shown);
    backend.on_scripted_press = nullptr;
    backend.on_present = nullptr;
    display.after_board_drawn = nullptr;
    display.before_computer_move = nullptr;
    display.after_computer_move = nullptr;
    CloseBenchWindow(hwnd);
    plat::ShutdownState();
}

}  // namespace

void RunLatencyBench(int rounds) {
    std::printf("latency: a new game, e2 and e4 clicked, the computer answers at depth %d\n",
                COMPUTER_DEPTH);
    Run("headless (drawn into the framebuffer; presenting does nothing)",
        plat::MakeHeadlessBackend(), rounds);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") && !driver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("BRISANE_SCALE", "1", 0);
    auto sdl = plat::MakeSdlBackend();
    if (!sdl) {
        std::printf("SDL2 backend: no display, skipped\n");
        return;
    }
    Run(std::getenv("DISPLAY") ? "SDL2 (presented on the display)" : "SDL2 offscreen driver",
        std::move(sdl), rounds);
}

}  // namespace brisane::bench
