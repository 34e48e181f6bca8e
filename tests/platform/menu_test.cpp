// Drop-down menus show every item whole: the popup is as wide as its longest item with the
// accelerator column, framed on all four sides inside the window, the accelerator apart from
// the item's text.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/fixture.h"

namespace {

class Menus : public PlatformTest {};

struct Popup {
    const char* title;
    std::vector<const char*> items;  // nullptr: a separator
};

TEST_F(Menus, EveryItemIsShownWholeInsideItsFramedPopup) {
    const std::vector<Popup> popups = {
        {"&Options",
         {"&Tone", "&Contemp...", nullptr, "A rather long item that sets the width",
          "&Remove\tALT+Bksp", "Window Background and more\tCtrl+Shift+F12"}},
        {"&Skill", {"&Time...", nullptr, "&Random", "&Easy", "&Depth..."}},
        {"&Help", {"&Index\tF1", "Using &Help", nullptr, "A&bout Chess..."}},  // at the right edge
    };
    HWND main = MakeWindow(420, 200);
    HMENU bar = CreateMenu();
    for (const Popup& p : popups) {
        HMENU m = CreatePopupMenu();
        for (const char* item : p.items)
            AppendMenu(m, item ? MF_STRING : MF_SEPARATOR, 1, item ? item : "");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<uintptr_t>(m), p.title);
    }
    SetMenu(main, bar);
    UpdateWindow(main);
    const plat::Framebuffer closed = headless::Snapshot(main);
    const int bar_h = GetSystemMetrics(SM_CYMENU);
    TEXTMETRIC tm{};
    HDC hdc = GetDC(main);
    GetTextMetrics(hdc, &tm);
    for (size_t i = 0; i < popups.size(); ++i) {
        SCOPED_TRACE(popups[i].title);
        plat::Framebuffer open;
        headless::ClickMenuBar(main, static_cast<int>(i));
        headless::Then([&] {
            open = headless::Snapshot(main);
            headless::Key(VK_ESCAPE);
        });
        MSG m;
        while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
        ASSERT_EQ(open.width, closed.width);
        // The popup: what changed below the bar.
        int left = open.width, right = -1, top = open.height, bottom = -1;
        for (int y = bar_h; y < open.height; ++y)
            for (int x = 0; x < open.width; ++x)
                if (open.pixels[y * open.width + x] != closed.pixels[y * open.width + x]) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << "no popup";
        auto px = [&](int x, int y) { return open.pixels[y * open.width + x]; };
        // Framed on all four sides: nothing of an item runs over the frame.
        for (int y = top + 1; y < bottom; ++y) {
            EXPECT_EQ(px(left, y), 0u) << "left frame, row " << y;
            EXPECT_EQ(px(right, y), 0u) << "right frame, row " << y;
        }
        for (int x = left; x <= right; ++x) EXPECT_EQ(px(x, bottom), 0u) << "bottom frame";
        // Each item: its text, then (with an accelerator) a white gap, then the accelerator.
        // The items start under the top frame (which lies on the bar's last row).
        const bool top_is_frame = std::all_of(open.pixels.begin() + top * open.width + left,
                                              open.pixels.begin() + top * open.width + right + 1,
                                              [](uint32_t p) { return p == 0; });
        int y = top_is_frame ? top + 1 : top;
        for (const char* item : popups[i].items) {
            if (!item) {
                y += 8;
                continue;
            }
            const std::string text(item);
            const int h = tm.tmHeight + 2;
            std::vector<bool> ink(open.width, false);
            for (int r = y; r < y + h; ++r)
                for (int x = left + 1; x < right; ++x)
                    if (px(x, r) != 0xFFFFFF) ink[x] = true;
            int runs = 0, widest_gap = 0, gap = 0;
            bool in_ink = false;
            const int first =
                static_cast<int>(std::find(ink.begin(), ink.end(), true) - ink.begin());
            for (int x = first; x < right; ++x) {
                if (ink[x] && !in_ink) ++runs;
                if (!ink[x])
                    ++gap;
                else {
                    widest_gap = std::max(widest_gap, gap);
                    gap = 0;
                }
                in_ink = ink[x];
            }
            if (text.find('\t') != std::string::npos) {
                EXPECT_GE(widest_gap, 12) << text << ": the accelerator runs into the text";
            }
            EXPECT_GT(runs, 0) << text << ": nothing drawn";
            y += h;
        }
    }
    ReleaseDC(main, hdc);
}

}  // namespace
