// Timers on the test controls' clock: WM_TIMER comes to its window with its id once the interval
// has passed, after what was posted before it; KillTimer and the window's end stop it; a
// restarted id is one timer; a waiting GetMessage is woken for it.
#include "tests/platform/fixture.h"

namespace {

class Timers : public PlatformTest {
  protected:
    // The timers' clock moves on only when the test says.
    static void Pass(int milliseconds) { headless::AdvanceTime(milliseconds); }
    static int TimersWaiting(HWND h, UINT id) {
        int n = 0;
        MSG m;
        while (PeekMessage(&m, h, WM_TIMER, WM_TIMER, PM_REMOVE))
            if (m.wParam == id) ++n;
        return n;
    }
};

TEST_F(Timers, TheTimerComesAfterWhatWasPostedAndKeepsComing) {
    HWND h = MakeWindow(40, 40);
    Drain();
    ASSERT_EQ(SetTimer(h, 7, 20, nullptr), 7u);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, h, WM_TIMER, WM_TIMER, PM_NOREMOVE)) << "not before its time";
    Pass(19);
    EXPECT_FALSE(PeekMessage(&m, h, WM_TIMER, WM_TIMER, PM_NOREMOVE)) << "not before its time";
    Pass(1);
    PostMessage(h, WM_USER + 1, 0, 0);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.hwnd, h);
    EXPECT_EQ(m.wParam, 7u);
    // Taken, it waits for its next interval; a late timer comes once.
    EXPECT_FALSE(PeekMessage(&m, h, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    Pass(60);
    EXPECT_EQ(TimersWaiting(h, 7), 1);
}

TEST_F(Timers, KillTimerAndTheWindowsEndStopIt) {
    HWND h = MakeWindow(40, 40);
    HWND g = MakeWindow(40, 40);
    Drain();
    SetTimer(h, 1, 10, nullptr);
    SetTimer(h, 1, 10, nullptr);  // the same timer restarted
    SetTimer(g, 2, 10, nullptr);
    Pass(10);
    EXPECT_EQ(TimersWaiting(h, 1), 1);
    EXPECT_TRUE(KillTimer(h, 1));
    EXPECT_FALSE(KillTimer(h, 1));
    DestroyWindow(g);
    Pass(10);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

// A program waiting in GetMessage with a timer running wakes for it.
TEST_F(Timers, GetMessageWakesForTheTimer) {
    HWND h = MakeWindow(40, 40);
    Drain();
    SetTimer(h, 3, 15, nullptr);
    headless::Then([] { headless::AdvanceTime(15); });
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    while (m.message != WM_TIMER && GetMessage(&m, nullptr, 0, 0)) {
    }
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.wParam, 3u);
}

}  // namespace
