// Repaint of a 500 x 300 client area with 64 filled polygons, 16 lines of text and 32 pieces of
// three 32 x 32 blits each, then presenting the framebuffer. Headless presents count only; with
// a display (or SDL's offscreen driver) the SDL2 backend presents for real as well.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "tests/platform/demo/demo.h"

namespace {

HWND g_bench = nullptr;

LRESULT BENCHWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        demo::PaintScene(hdc, nullptr);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Median and best time of one full repaint and present, in microseconds.
void Measure(const char* label, int rounds) {
    std::vector<double> us;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        InvalidateRect(g_bench, nullptr, TRUE);
        UpdateWindow(g_bench);  // erase, paint, present
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("%-34s median %7.1f us   best %7.1f us   (%d repaints)\n", label, us[us.size() / 2],
                us.front(), rounds);
}

void Run(const char* label) {
    demo::RegisterDemoResources(headless::Instance());
    demo::CreateDemoWindow(headless::Instance());  // registers the bitmaps the scene uses
    WNDCLASS wc{};
    wc.lpfnWndProc = BENCHWNDPROC;
    wc.hbrBackground = CreateSolidBrush(demo::BACKGROUND);
    wc.lpszClassName = "Bench";
    RegisterClass(&wc);
    const int f = GetSystemMetrics(SM_CXFRAME);
    g_bench = CreateWindow("Bench", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 500 + 2 * f,
                           300 + 2 * f + GetSystemMetrics(SM_CYCAPTION), nullptr, nullptr,
                           headless::Instance(), nullptr);
    ShowWindow(g_bench, SW_SHOW);
    UpdateWindow(g_bench);
    RECT rc;
    GetClientRect(g_bench, &rc);
    if (rc.right != 500 || rc.bottom != 300)
        std::printf("unexpected client size %d x %d\n", rc.right, rc.bottom);
    Measure(label, 400);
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
