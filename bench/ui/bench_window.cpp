/*
 * Carries the timing hooks and scripted input that the window benchmarks rely on. The display
 * overrides do the normal window drawing and call the hooks around it, while the backend wrapper
 * forwards to the backend it owns and puts queued events ahead of real ones. Hooks run
 * synchronously inside the calls they observe, so the time they take counts in the measurement. An
 * unset hook is skipped.
 */
#include "bench/ui/bench_window.h"

#include <time.h>

#include "platform/internal.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace brisane::bench {

// Counts the CPU time of all the process's threads, so a reading means something as the difference
// of two calls.
double CpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The display -----------------------------------------------------------------------------------
int32_t BenchDisplay::Now() {
    // With a constant reading, the elapsed time between two calls is always 0.
    return frozen_clock ? 1000000 : WindowDisplay::Now();
}

void BenchDisplay::UpdateBoardDisplay(const Engine& e, int from, int to, Redraw redraw,
                                      uint16_t move_flags) {
    WindowDisplay::UpdateBoardDisplay(e, from, to, redraw, move_flags);
    if (after_board_drawn) after_board_drawn();
}

void BenchDisplay::ShowComputerMove(const Engine& e) {
    if (before_computer_move) before_computer_move();
    WindowDisplay::ShowComputerMove(e);
    if (after_computer_move) after_computer_move();
}

// The backend wrapper ---------------------------------------------------------------------------
uint32_t TimedBackend::CreateSurface(const plat::SurfaceInfo& info) {
    return inner_->CreateSurface(info);
}
void TimedBackend::DestroySurface(uint32_t surface) {
    inner_->DestroySurface(surface);
}
void TimedBackend::SetTitle(uint32_t surface, const std::string& title) {
    inner_->SetTitle(surface, title);
}
void TimedBackend::SetGeometry(uint32_t surface, int x, int y, int width, int height) {
    inner_->SetGeometry(surface, x, y, width, height);
}
void TimedBackend::Show(uint32_t surface, plat::SurfaceShow how) {
    inner_->Show(surface, how);
}
void TimedBackend::Activate(uint32_t surface) {
    inner_->Activate(surface);
}
void TimedBackend::Present(uint32_t surface, const plat::Framebuffer& fb,
                           const plat::PixelRect& area) {
    inner_->Present(surface, fb, area);
    // Runs after the inner call has returned, so a time taken in the hook includes the
    // presentation itself.
    if (surface == watched_surface && on_present) on_present();
}
bool TimedBackend::Scripted(plat::Event* ev) {
    if (script.empty()) return false;
    *ev = script.front();
    script.pop_front();
    // The hook runs before the caller receives the press, so a time taken here includes all the
    // handling of the click.
    if (ev->type == plat::Event::MouseDown && on_scripted_press) on_scripted_press(*ev);
    return true;
}
bool TimedBackend::PollEvent(plat::Event* ev) {
    return Scripted(ev) || inner_->PollEvent(ev);
}
bool TimedBackend::WaitEvent(plat::Event* ev) {
    // Polls the inner backend instead of waiting on it: with the script empty and nothing pending
    // this returns false rather than blocking, which lets RunUntilIdle return.
    return Scripted(ev) || inner_->PollEvent(ev);
}
void TimedBackend::SetCursorShape(plat::CursorShape shape) {
    inner_->SetCursorShape(shape);
}
void TimedBackend::SetIcon(uint32_t surface, const plat::Framebuffer& image) {
    inner_->SetIcon(surface, image);
}
void TimedBackend::ScreenSize(int* width, int* height) {
    inner_->ScreenSize(width, height);
}

// The window ------------------------------------------------------------------------------------
HWND OpenBenchWindow(Engine& engine, BenchDisplay& display) {
    ResetUiState();
    HINSTANCE instance = plat::DefaultInstance();
    RegisterChessResources(instance);
    return OpenGame(instance, nullptr, engine, display, SW_SHOW);
}

void CloseBenchWindow(HWND hwnd) {
    DestroyWindow(hwnd);
    MSG msg;
    // Takes messages off the queue without dispatching them. PM_REMOVE also removes the WM_QUIT
    // that stops the loop, so a later message loop does not end on it.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
    }
}

void RunUntilIdle(HWND hwnd) {
    RunMessageLoop(hwnd);
}

}  // namespace brisane::bench
