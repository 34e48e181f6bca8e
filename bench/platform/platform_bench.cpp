// Speed of the platform layer (prints figures; not a test).
//
// Repaint: a 500 x 300 client area with 64 filled polygons, 16 lines of text and 32 pieces of
// three 32 x 32 blits each, then presenting the framebuffer. Headless presents count only; with
// a display (or SDL's offscreen driver) the SDL2 backend presents for real as well.
//
// Empty queue (Google Benchmark): PeekMessage with PM_REMOVE on an idle queue, in a window tree
// shaped like the game's (a main window with seven status lines and an open modeless window of
// twelve fields). The search calls it once for every move it tries.
//
// `brisane_platform_bench --peek-loop N` only runs N empty-queue calls, headless, for
// instruction counts: valgrind --tool=callgrind --toggle-collect=PeekMessage* ...
#include <benchmark/benchmark.h>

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

void RunRepaint(const char* label) {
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

// The SDL2 backend on the display, or on SDL's offscreen driver when there is none.
std::unique_ptr<plat::Backend> SdlBackend() {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("BRISANE_SCALE", "1", 0);
    return plat::MakeSdlBackend();
}

// ---- The empty queue
constexpr int kStatsDialog = 268;

BOOL STATSPROC(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// A main window with seven status lines and a modeless window of twelve fields, painted.
void BuildGameShapedWindows() {
    DialogResource stats{kStatsDialog,
                         WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                         16,
                         28,
                         94,
                         133,
                         "Search statistics",
                         {}};
    for (int i = 0; i < 10; ++i)
        stats.items.push_back(
            {DlgItemKind::LText, "Text", 100 + i, i % 2 ? 46 : 4, 5 + 11 * (i / 2), 40, 8});
    stats.items.push_back({DlgItemKind::GroupBox, "Best line", 110, 4, 60, 85, 68});
    stats.items.push_back({DlgItemKind::LText, "", 111, 6, 70, 82, 57});
    ResourceTables tables;
    tables.dialogs.push_back(stats);
    RegisterResources(headless::Instance(), tables);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "BenchMain";
    RegisterClass(&wc);
    HWND main = CreateWindow("BenchMain", "Chess", WS_OVERLAPPEDWINDOW, 0, 0, 480, 360, nullptr,
                             nullptr, headless::Instance(), nullptr);
    for (int i = 0; i < 7; ++i)
        CreateWindow("Static", "Status", WS_CHILD | WS_VISIBLE | SS_CENTER, 10 + 60 * i, 300, 56,
                     16, main, reinterpret_cast<HMENU>(static_cast<uintptr_t>(1000 + i)),
                     headless::Instance(), nullptr);
    ShowWindow(main, SW_SHOW);
    UpdateWindow(main);
    CreateDialog(headless::Instance(), kStatsDialog, main, STATSPROC);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
}

void EmptyQueue(benchmark::State& state, bool sdl) {
    auto backend = sdl ? SdlBackend() : plat::MakeHeadlessBackend();
    if (!backend) {
        state.SkipWithError("no SDL2 display");
        return;
    }
    plat::InitState(std::move(backend));
    BuildGameShapedWindows();
    MSG m;
    for (auto _ : state) benchmark::DoNotOptimize(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    plat::ShutdownState();
}

void BM_EmptyQueuePeekMessage_Headless(benchmark::State& state) {
    EmptyQueue(state, false);
}
void BM_EmptyQueuePeekMessage_Sdl(benchmark::State& state) {
    EmptyQueue(state, true);
}
BENCHMARK(BM_EmptyQueuePeekMessage_Headless);
BENCHMARK(BM_EmptyQueuePeekMessage_Sdl);

// A fixed number of empty-queue calls, for instruction counts under callgrind.
int PeekLoop(long calls) {
    plat::InitState(plat::MakeHeadlessBackend());
    BuildGameShapedWindows();
    MSG m;
    long found = 0;
    for (long i = 0; i < calls; ++i) found += PeekMessage(&m, nullptr, 0, 0, PM_REMOVE);
    plat::ShutdownState();
    std::printf("%ld empty-queue PeekMessage calls, %ld messages\n", calls, found);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!plat::FontsAvailable()) return 1;
    if (argc == 3 && std::strcmp(argv[1], "--peek-loop") == 0) return PeekLoop(std::atol(argv[2]));

    plat::InitState(plat::MakeHeadlessBackend());
    RunRepaint("headless (draw only)");
    plat::ShutdownState();
    if (auto sdl = SdlBackend()) {
        plat::InitState(std::move(sdl));
        RunRepaint(std::getenv("DISPLAY") ? "SDL2, draw and present"
                                          : "SDL2 offscreen, draw and present");
        plat::ShutdownState();
    } else {
        std::printf("SDL2 backend: no display, skipped\n");
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
