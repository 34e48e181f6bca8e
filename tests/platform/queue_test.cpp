// The queue: order of posted messages, input and quit; re-entrant pumping from inside a
// window procedure; the idle look and when drawings reach the screen; keys, characters and
// accelerators, and which windows' keys the accelerators take.
#include <cstdio>

#include "tests/platform/fixture.h"

namespace {

// MSG_NESTED and MSG_COMMAND must stay neighbours: one test holds the range from the first to the
// second back from modal loops, and MSG_SEARCH has to lie outside it.
constexpr UINT MSG_SEARCH = WM_USER + 1, MSG_NESTED = WM_USER + 2, MSG_COMMAND = WM_USER + 3,
               MSG_CLICK_WORK = WM_USER + 4;

// Base for the tests that compare a whole run with one expected list. The handlers append to the
// log as messages reach them, so a wrong order shows up as a wrong list.
class Queue : public PlatformTest {
  protected:
    // GoogleTest builds a new fixture object for each test, so the log starts empty without being
    // cleared.
    std::vector<std::string> log;
    // Runs the main loop of the program: accelerators first, then translate and dispatch.
    void RunLoop(HWND main, HACCEL accel) {
        MSG m;
        // GetMessage returns zero for WM_QUIT, so a test that calls RunLoop needs something that
        // posts a quit, either a handler or a scripted step.
        while (GetMessage(&m, nullptr, 0, 0)) {
            // A key taken as an accelerator skips the rest of the loop, so the window sees neither
            // its WM_KEYDOWN nor a WM_CHAR for it. A null accel turns this step off.
            if (accel && TranslateAccelerator(main, accel, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
};

TEST_F(Queue, PostedMessagesComeFirstInOrderThenInputThenQuit) {
    HWND h = MakeWindow(50, 50);
    Drain();
    // The click is scripted before the two posts and is still expected after them, so the test
    // tells priority by kind of message apart from plain order of arrival.
    headless::Click(h, 5, 6);
    PostMessage(h, WM_USER + 7, 1, 0);
    PostMessage(h, WM_USER + 8, 2, 0);
    PostQuitMessage(3);
    MSG m;
    std::vector<UINT> order;
    while (GetMessage(&m, nullptr, 0, 0)) order.push_back(m.message);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 7, WM_USER + 8, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    // The loop does not store the quit message in the list, but m still holds it, with the exit
    // code 3 in wParam.
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    // A quit can also come from the scripted input running out; this makes sure that the one seen
    // here was the posted one.
    EXPECT_FALSE(headless::InputExhausted());
}

// The search pattern: a handler pumps the queue until a user action stops it; what the action
// posts waits until the handler has returned.
TEST_F(Queue, NestedPumpRunsMessagesInOrderAndLeavesLaterWorkForTheMainLoop) {
    bool stop = false;
    handler = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
        switch (m) {
            case MSG_SEARCH: {
                log.push_back("search begins");
                // MSG_COMMAND was posted by the test body before the search began, so this message
                // queues behind it. That is why the log has "command" before "nested".
                PostMessage(h, MSG_NESTED, 0, 0);
                MSG msg;
                // The flag is tested before the look. Once the click has set it, no further
                // message is removed, and MSG_CLICK_WORK stays queued for the main loop instead of
                // running inside the search.
                while (!stop && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessage(&msg);
                }
                log.push_back("search ends");
                return true;
            }
            case MSG_NESTED:
                log.push_back("nested");
                return true;
            case MSG_COMMAND:
                log.push_back("command");
                return true;
            case WM_LBUTTONDOWN:
                stop = true;
                log.push_back("click");
                PostMessage(h, MSG_CLICK_WORK, 0, 0);
                return true;
            case WM_LBUTTONUP:
                log.push_back("button up");
                return true;
            case MSG_CLICK_WORK:
                log.push_back("click work");
                // The button-up is still waiting as input at this point. Quit ranks below input,
                // so "button up" is logged after "click work" and only then does the loop end.
                PostQuitMessage(0);
                return true;
            default:
                return false;
        }
    };
    HWND h = MakeWindow(60, 60);
    Drain();
    PostMessage(h, MSG_SEARCH, 0, 0);
    PostMessage(h, MSG_COMMAND, 0, 0);
    headless::Click(h, 10, 10);
    RunLoop(h, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"search begins", "command", "nested", "click",
                                             "search ends", "click work", "button up"}));
}

TEST_F(Queue, SendMessageNestsInsideAHandler) {
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT* r) {
        if (m != WM_USER + 20) return false;
        log.push_back("in " + std::to_string(w));
        // Each level adds one to the result of the level below. The call with 3 leaves *r alone,
        // so 3 gives 0, 2 gives 1 and 1 gives 2, the value the test expects.
        if (w < 3) *r = SendMessage(h, WM_USER + 20, w + 1, 0) + 1;
        log.push_back("out " + std::to_string(w));
        return true;
    };
    HWND h = MakeWindow(20, 20);
    EXPECT_EQ(SendMessage(h, WM_USER + 20, 1, 0), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"in 1", "in 2", "in 3", "out 3", "out 2", "out 1"}));
}

TEST_F(Queue, AcceleratorsWithAndWithoutAltAndCharactersFromKeys) {
    handler = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT*) {
        if (m == WM_COMMAND) log.push_back("command " + std::to_string(w));
        if (m == WM_CHAR) log.push_back("char " + std::to_string(w));
        if (m == WM_KEYDOWN) log.push_back("key " + std::to_string(w));
        // Reporting these three messages as handled keeps them from default processing; everything
        // else goes on to it.
        return m == WM_COMMAND || m == WM_CHAR || m == WM_KEYDOWN;
    };
    ResourceTables t;
    // Backspace is listed twice, with and without FALT, so the state of Alt must pick the command:
    // 1038 for the plain key, 1063 with Alt held.
    t.accelerators.push_back(
        {"Keys",
         {{FVIRTKEY, VK_BACK, 1038}, {FVIRTKEY | FALT, VK_BACK, 1063}, {FVIRTKEY, VK_F1, 1074}}});
    RegisterResources(headless::Instance(), t);
    HACCEL accel = LoadAccelerators(headless::Instance(), "keys");  // names match without case
    ASSERT_NE(accel, nullptr);
    HWND h = MakeWindow(40, 40);
    Drain();
    headless::Key(VK_BACK);
    headless::Key(VK_BACK, false, false, true);
    headless::Key(VK_F1);
    headless::Key(VK_ESCAPE);
    // Ctrl+C is not in the table, so it arrives as key 67 and then as the control character 3 (67
    // & 0x1F). F2 below has no character, so it logs only key 113.
    headless::Key('C', false, true);
    headless::Key(VK_F2);
    headless::Then([] { PostQuitMessage(0); });
    RunLoop(h, accel);
    EXPECT_EQ(log, (std::vector<std::string>{"command 1038", "command 1063", "command 1074",
                                             "key 27", "char 27", "key 67", "char 3", "key 113"}));
}

TEST_F(Queue, MessagesForADestroyedWindowAreDroppedQuietly) {
    int calls = 0;
    handler = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
        // The comparison adds 1 for the watched message and 0 for any other, so calls stays 0 only
        // if the message posted before DestroyWindow is never delivered.
        calls += m == WM_USER + 30;
        return false;
    };
    HWND h = MakeWindow(20, 20);
    PostMessage(h, WM_USER + 30, 0, 0);
    DestroyWindow(h);
    Drain();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(PostMessage(h, WM_USER + 30, 0, 0));
    EXPECT_EQ(SendMessage(h, WM_USER + 30, 0, 0), 0);
}

// With nothing scripted, a wait for input could never end. GetMessage has to return a quit of its
// own, and InputExhausted lets a test tell it from a posted one.
TEST_F(Queue, GetMessageEndsWithAQuitWhenScriptedInputRunsOut) {
    MakeWindow(20, 20);
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
    EXPECT_TRUE(headless::InputExhausted());
}

}  // namespace

namespace {

class Lifetime : public PlatformTest {};

TEST_F(Lifetime, AWindowMayDestroyItselfInsideItsHandlerAndOwnedWindowsGoFirst) {
    std::vector<std::string> log;
    handler = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_USER + 40) {
            // DestroyWindow sends WM_DESTROY before it returns, so this handler is entered again
            // while still running. That puts "destroy main" ahead of "after destroy" in the log.
            DestroyWindow(h);
            DestroyWindow(h);  // a second time is refused quietly
            log.push_back("after destroy");
            return true;
        }
        // This also guards the second DestroyWindow: if it sent WM_DESTROY again, the entry would
        // appear twice.
        if (m == WM_DESTROY) log.push_back("destroy main");
        return false;
    };
    HWND main = MakeWindow(80, 60);
    // WS_VISIBLE makes CreateDialog show the window without a ShowWindow call, which the
    // visibility check below relies on.
    const DialogResource t{400, WS_POPUP | WS_CAPTION | WS_VISIBLE, 4, 4, 60, 30, "Owned", {}};
    ResourceTables tables;
    tables.dialogs.push_back(t);
    RegisterResources(headless::Instance(), tables);
    HWND owned =
        CreateDialog(headless::Instance(), 400, main,
                     [](HWND, UINT m, WPARAM, LPARAM) -> BOOL { return m == WM_INITDIALOG; });
    ASSERT_TRUE(IsWindow(owned));
    EXPECT_TRUE(IsWindowVisible(owned));
    PostMessage(main, WM_USER + 40, 0, 0);
    Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"destroy main", "after destroy"}));
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(owned));
}

}  // namespace

namespace {

// F2 during a search opens a modal box from inside the nested pump. The box's own loop serves
// every window (a message posted before it runs there); what is posted after it waits until
// the search has returned.
TEST_F(Queue, AModalBoxRunsItsOwnLoopInsideANestedPump) {
    bool stop = false;
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT*) {
        switch (m) {
            case MSG_SEARCH: {
                log.push_back("search begins");
                MSG msg;
                while (!stop) {
                    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                        TranslateMessage(&msg);
                        DispatchMessage(&msg);
                    } else if (headless::PendingSteps() == 0) {
                        break;
                    } else {
                        GetMessage(&msg, nullptr, 0, 0);  // let the script run
                        TranslateMessage(&msg);
                        DispatchMessage(&msg);
                    }
                }
                log.push_back("search ends");
                return true;
            }
            case WM_KEYDOWN:
                if (w != VK_F2) return false;
                // The flag is set before the box opens, but the search loop tests it only after
                // this handler has returned, so "cancelled" is logged before "search ends".
                stop = true;
                // Posted before the box opens, so the box's own loop delivers it: "nested" appears
                // while MessageBox has not yet returned.
                PostMessage(h, MSG_NESTED, 0, 0);
                log.push_back(MessageBox(h, "Enter move", "Chess", MB_OKCANCEL) == IDCANCEL
                                  ? "cancelled"
                                  : "ok");
                // Posted after the box has closed. The search loop has stop set and looks no
                // further, so the main loop runs this after "search ends".
                PostMessage(h, MSG_COMMAND, 0, 0);
                return true;
            case MSG_NESTED:
                log.push_back("nested");
                return true;
            case MSG_COMMAND:
                log.push_back("command");
                PostQuitMessage(0);
                return true;
            default:
                return false;
        }
    };
    HWND h = MakeWindow(60, 60);
    Drain();
    PostMessage(h, MSG_SEARCH, 0, 0);
    headless::Key(VK_F2);
    headless::Then([] { headless::Key(VK_ESCAPE); });
    RunLoop(h, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"search begins", "nested", "cancelled", "search ends",
                                             "command"}));
}

// A program can keep its own messages out of the loops of boxes: they stay queued, in order,
// for its main loop. WM_QUIT is taken only by a look whose range includes it.
TEST_F(Queue, HeldMessagesWaitForTheMainLoopAndQuitFollowsTheRange) {
    // Both ends belong to the range. Without the hold, the box's loop would deliver the two
    // messages, and "nested" and "command" would be logged before "box".
    HoldMessagesInModalLoops(MSG_NESTED, MSG_COMMAND);
    handler = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
        switch (m) {
            case MSG_SEARCH:
                PostMessage(h, MSG_NESTED, 0, 0);
                PostMessage(h, MSG_COMMAND, 0, 0);
                log.push_back(MessageBox(h, "Computer mates", "Chess", MB_OK) == IDOK ? "box"
                                                                                      : "?");
                return true;
            case MSG_NESTED:
                log.push_back("nested");
                return true;
            case MSG_COMMAND:
                log.push_back("command");
                PostQuitMessage(0);
                return true;
            default:
                return false;
        }
    };
    HWND h = MakeWindow(60, 60);
    Drain();
    PostMessage(h, MSG_SEARCH, 0, 0);
    headless::Then([] { headless::Key(VK_RETURN); });
    RunLoop(h, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"box", "nested", "command"}));
    // A range whose first value is above its last holds nothing, so this ends the hold.
    HoldMessagesInModalLoops(1, 0);

    PostQuitMessage(3);
    MSG m;
    // The range starts just above WM_QUIT, so the look must fail and leave the quit pending. The
    // unfiltered look after it (0, 0) then finds it with its exit code intact.
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_QUIT + 1, 0xFFFF, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
}

}  // namespace

namespace {

// The search looks at an idle queue millions of times; whatever arrives in between is seen by
// the very next look, without waiting for any clock.
TEST_F(Queue, WorkArrivingAfterManyIdleLooksIsSeenByTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(HWND)> before;  // then the idle looks
        std::function<void(HWND)> make;
        UINT want;
    };
    const auto nothing = [](HWND) {};
    const Case cases[] = {
        {"posted", nothing, [](HWND h) { PostMessage(h, WM_USER + 50, 0, 0); }, WM_USER + 50},
        {"click", nothing, [](HWND h) { headless::Click(h, 3, 4); }, WM_LBUTTONDOWN},
        {"key", nothing, [](HWND) { headless::Key('A'); }, WM_KEYDOWN},
        {"invalidated", nothing, [](HWND h) { InvalidateRect(h, nullptr, FALSE); }, WM_PAINT},
        {"quit", nothing, [](HWND) { PostQuitMessage(0); }, WM_QUIT},
        {"shown again",
         [](HWND h) {
             ShowWindow(h, SW_HIDE);
             // The child now needs painting but cannot be seen. The idle looks must therefore find
             // no WM_PAINT, and showing the parent must make it due at once.
             InvalidateRect(GetDlgItem(h, 7), nullptr, TRUE);  // waits while hidden
         },
         [](HWND h) { ShowWindow(h, SW_SHOW); }, WM_PAINT},
    };
    HWND h = MakeWindow(40, 40);
    CreateWindow("Static", "x", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, h, reinterpret_cast<HMENU>(7),
                 headless::Instance(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left behind, such as the button-up that follows the click,
        // which would otherwise fail the first idle look.
        Drain();
        c.before(h);
        MSG m;
        // A single message in any of these looks fails the case, so the message found after make
        // can only come from make.
        for (int i = 0; i < 20000; ++i) ASSERT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
        c.make(h);
        ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(m.message, c.want);
        // A WM_PAINT must reach its window to be settled; until then the area stays invalid and
        // the message would be due again.
        DispatchMessage(&m);
    }
}

TEST_F(Queue, UpdateWindowAndWaitingForInputShowWhatWasDrawn) {
    HWND h = MakeWindow(40, 40);
    HWND label = CreateWindow("Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 16, h,
                              reinterpret_cast<HMENU>(7), headless::Instance(), nullptr);
    Drain();
    UpdateWindow(h);  // shows whatever is still unshown
    // The counter has run since earlier drawing, so the test compares against this start value and
    // not against zero.
    const int start = headless::Presents();
    UpdateWindow(h);
    EXPECT_EQ(headless::Presents(), start) << "nothing new to show";
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_EQ(headless::Presents(), start + 1);
    SetWindowText(label, "1234");  // a field set from inside long work shows at once
    EXPECT_EQ(headless::Presents(), start + 2);
    HDC dc = GetDC(h);
    // Drawing through a DC has no UpdateWindow after it. The picture has to reach the screen when
    // GetMessage is about to wait, so the step below already counts the third present.
    SetPixel(dc, 30, 30, RGB(0, 0, 0));
    ReleaseDC(h, dc);
    int presents_when_waiting = -1;
    headless::Then([&] {
        presents_when_waiting = headless::Presents();
        PostQuitMessage(0);
    });
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
    EXPECT_EQ(presents_when_waiting, start + 3);
}

}  // namespace

namespace {

constexpr int kOwnedDialog = 410, kBackCommand = 1038;

// The game's loop hands every message to TranslateAccelerator with the main window; keys for a
// window of its own count, keys for a help viewer or a message box do not.
class Accelerators : public Queue {
  protected:
    // The order matters: the resources are registered before the accelerators and the dialog are
    // loaded from them, and main exists before the child and the owned window that name it as
    // parent.
    void SetUp() override {
        Queue::SetUp();
        handler = [this](HWND, UINT m, WPARAM w, LPARAM, LRESULT*) {
            if (m == WM_COMMAND && w == kBackCommand) ++commands;
            // The handler only counts; returning false leaves the command to default processing.
            return false;
        };
        ResourceTables t;
        t.accelerators.push_back({"Keys", {{FVIRTKEY, VK_BACK, kBackCommand}}});
        t.dialogs.push_back(DialogResource{kOwnedDialog,
                                           WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                           4,
                                           4,
                                           80,
                                           40,
                                           "Search statistics",
                                           {{DlgItemKind::PushButton, "Go", 100, 4, 4, 30, 14}}});
        RegisterResources(headless::Instance(), t);
        accel = LoadAccelerators(headless::Instance(), "Keys");
        main = MakeWindow(80, 60);
        control = CreateWindow("Button", "b", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, main,
                               reinterpret_cast<HMENU>(5), headless::Instance(), nullptr);
        owned =
            CreateDialog(headless::Instance(), kOwnedDialog, main,
                         [](HWND, UINT m, WPARAM, LPARAM) -> BOOL { return m == WM_INITDIALOG; });
        // One file per test: ctest runs the tests of this fixture side by side.
        help_file = testing::TempDir() + "/accelerators_help_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        FILE* f = std::fopen(help_file.c_str(), "w");
        std::fputs("Help text\n", f);
        std::fclose(f);
    }
    void TearDown() override {
        std::remove(help_file.c_str());
        Queue::TearDown();
    }
    // Builds a Backspace key-down by hand and passes it straight to TranslateAccelerator, without
    // the queue or the focus. Only the target differs between calls; the window that would receive
    // the command is always main.
    int Translate(HWND target) {
        MSG m{target, WM_KEYDOWN, VK_BACK, 1 | (8 << 16), 0, {0, 0}};
        return TranslateAccelerator(main, accel, &m);
    }
    HACCEL accel = nullptr;
    HWND main = nullptr, control = nullptr, owned = nullptr;
    std::string help_file;
    int commands = 0;
};

TEST_F(Accelerators, CountForTheOwnWindowAndItsModelessWindowsOnly) {
    ASSERT_TRUE(WinHelp(main, help_file.c_str(), HELP_INDEX, 0));
    HWND viewer = GetActiveWindow();
    ASSERT_NE(viewer, main);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Other";
    RegisterClass(&wc);
    // The window has no owner and is created without WS_VISIBLE, so the help viewer keeps the
    // focus and GetFocus in the table below still gives the viewer's list.
    HWND other = CreateWindow("Other", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr,
                              headless::Instance(), nullptr);
    const struct {
        const char* name;
        HWND target;
        int want;
    } cases[] = {
        {"main window", main, 1},
        {"its child", control, 1},
        {"owned modeless window", owned, 1},
        {"control of the owned window", GetDlgItem(owned, 100), 1},
        {"help viewer", viewer, 0},
        {"help viewer's list", GetFocus(), 0},
        {"window of no owner", other, 0},
        {"no window", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, because the check below compares the count with 0 or 1 for that one
        // key.
        commands = 0;
        EXPECT_EQ(Translate(c.target), c.want);
        // No message is pumped between the translation and this check, so the command must have
        // been sent directly to main, exactly once where the key counts.
        EXPECT_EQ(commands, c.want);
    }
    // A message box owned by the main window keeps its keys as well.
    int in_box = -1;
    // Scripted before the box opens, because MessageBox does not return until it is closed. The
    // step tries the box and its OK button, then presses Return to end it. The start value -1
    // shows if the step never ran.
    headless::Then([&] {
        in_box = Translate(GetActiveWindow()) + Translate(GetDlgItem(GetActiveWindow(), IDOK));
        headless::Key(VK_RETURN);
    });
    MessageBox(main, "Draw Game", "Chess", MB_OK);
    EXPECT_EQ(in_box, 0);
}

TEST_F(Accelerators, WorkWhileTheOwnedWindowHasTheFocusButNotInTheHelpViewer) {
    // The dialog was created last and took the focus with its button, so the first Backspace goes
    // to the owned window and not to main.
    ASSERT_EQ(GetActiveWindow(), owned);
    ASSERT_EQ(GetFocus(), GetDlgItem(owned, 100));
    headless::Key(VK_BACK);
    headless::Then([&] {
        EXPECT_EQ(commands, 1);
        WinHelp(main, help_file.c_str(), HELP_INDEX, 0);
        headless::Key(VK_BACK);
    });
    headless::Then([] { PostQuitMessage(0); });
    RunLoop(main, accel);
    // Still 1: the first Backspace counted, and the one pressed after the help viewer opened added
    // nothing.
    EXPECT_EQ(commands, 1);
}

}  // namespace
