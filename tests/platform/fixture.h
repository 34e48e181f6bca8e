// Shared test fixture: the layer started headless, and a plain visible window to draw in.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/win.h"

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override { headless::Start(); }
    void TearDown() override { headless::Stop(); }

    // A visible top-level window without menu whose client area is width x height; messages go
    // to handler first (when set) and then to DefWindowProc.
    HWND MakeWindow(int width, int height, DWORD style = WS_OVERLAPPEDWINDOW) {
        handler_ref() = handler;
        WNDCLASS wc{};
        wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (handler_ref()) {
                LRESULT r = 0;
                if (handler_ref()(h, m, w, l, &r)) return r;
            }
            return DefWindowProc(h, m, w, l);
        };
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "TestWindow";
        RegisterClass(&wc);
        const int f = GetSystemMetrics(SM_CXFRAME);
        HWND h = CreateWindow("TestWindow", "Test", style, 10, 10, width + 2 * f,
                              height + 2 * f + GetSystemMetrics(SM_CYCAPTION), nullptr, nullptr,
                              headless::Instance(), nullptr);
        ShowWindow(h, SW_SHOW);
        UpdateWindow(h);
        return h;
    }
    // Dispatches everything queued until the queue (and paint) is idle.
    static void Drain() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }

    using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;
    Handler handler;

  private:
    static Handler& handler_ref() {
        static Handler h;
        return h;
    }
};
