// What the game window's benchmarks share: the window opened on a chosen backend with a display
// that can freeze the clock and note when moves are chosen and drawn, a backend wrapper that
// notes when the window is presented and feeds scripted input, and the clocks they read.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/backend.h"
#include "ui/chess_window.h"

namespace brisane::bench {

using Clock = std::chrono::steady_clock;

// CPU time of this process, in seconds.
double CpuSeconds();
double Milliseconds(Clock::time_point from, Clock::time_point to);

// The game window's display with two additions: a clock that can stand still (so that no search
// is cut by time and every run searches the same tree), and hooks run after the board was drawn
// and around the showing of the computer's move (its squares drawn and its text written).
class BenchDisplay : public WindowDisplay {
  public:
    bool frozen_clock = false;
    std::function<void()> after_board_drawn;
    std::function<void()> before_computer_move;
    std::function<void()> after_computer_move;

    int32_t Now() override;
    void UpdateBoardDisplay(const Engine& e, int from, int to, Redraw redraw,
                            uint16_t move_flags) override;
    void ShowComputerMove(const Engine& e) override;
};

// A backend that passes everything on to another one, notes the time of every presentation of
// one surface, and hands out scripted events before the real ones. When the program waits for
// input with nothing scripted left, it is told that none will come: the message loop ends with
// a quit request, and the next loop can start afresh.
class TimedBackend : public plat::Backend {
  public:
    explicit TimedBackend(std::unique_ptr<plat::Backend> inner) : inner_(std::move(inner)) {}

    uint32_t watched_surface = 0;
    // Run after each presentation of the watched surface.
    std::function<void()> on_present;
    std::deque<plat::Event> script;
    // Run when a scripted mouse press is handed to the program.
    std::function<void(const plat::Event&)> on_scripted_press;

    uint32_t CreateSurface(const plat::SurfaceInfo& info) override;
    void DestroySurface(uint32_t surface) override;
    void SetTitle(uint32_t surface, const std::string& title) override;
    void SetGeometry(uint32_t surface, int x, int y, int width, int height) override;
    void Show(uint32_t surface, plat::SurfaceShow how) override;
    void Activate(uint32_t surface) override;
    void Present(uint32_t surface, const plat::Framebuffer& fb,
                 const plat::PixelRect& area) override;
    bool PollEvent(plat::Event* ev) override;
    bool WaitEvent(plat::Event* ev) override;
    void Beep() override {}
    void SetCursorShape(plat::CursorShape shape) override;
    void SetIcon(uint32_t surface, const plat::Framebuffer& image) override;
    void ScreenSize(int* width, int* height) override;

  private:
    bool Scripted(plat::Event* ev);
    std::unique_ptr<plat::Backend> inner_;
};

// The game window on the layer's current backend, as the program opens it: resources, class,
// window, engine, book, accelerators. Null when it did not open.
HWND OpenBenchWindow(Engine& engine, BenchDisplay& display);
// Destroys the window and runs what it left queued (its quit request).
void CloseBenchWindow(HWND hwnd);
// Runs the main loop until the program waits for input with nothing left to give it.
void RunUntilIdle(HWND hwnd);

// The parts of the benchmark.
void RunRepaintBench();
// rounds: runs of each kind; the best time of each counts.
void RunSearchBench(int depth, int rounds);
// One fixed search workload for callgrind (kind: plain, closed or open).
int RunCallgrindWorkload(const char* kind, int depth);
void RunLatencyBench(int rounds);

}  // namespace brisane::bench
