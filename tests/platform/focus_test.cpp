// The keyboard focus on the host (a display without a window manager, where nothing but the
// program hands the focus on): it goes back to the owner when a dialog, a message box or a
// modeless window closes, and a click gives it to the window clicked, which also gets the click.
#include <string>
#include <vector>

#include "tests/platform/fixture.h"

namespace {

constexpr int kBox = 600, kModeless = 601;
constexpr DWORD kCaptioned = WS_POPUP | WS_CAPTION | WS_SYSMENU;

class Focus : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ResourceTables tables;
        tables.dialogs.push_back(
            DialogResource{kBox,
                           kCaptioned | DS_MODALFRAME,
                           4,
                           4,
                           100,
                           50,
                           "Enter Move",
                           {{DlgItemKind::EditText, "", 16, 4, 4, 60, 12, ES_AUTOHSCROLL},
                            {DlgItemKind::DefPushButton, "OK", IDOK, 4, 30, 40, 14},
                            {DlgItemKind::PushButton, "Cancel", IDCANCEL, 50, 30, 40, 14}}});
        tables.dialogs.push_back(DialogResource{
            kModeless, kCaptioned | WS_VISIBLE, 4, 4, 60, 40, "Search statistics", {}});
        RegisterResources(headless::Instance(), tables);
    }
    static BOOL BOXPROC(HWND, UINT m, WPARAM w, LPARAM) {
        if (m == WM_COMMAND && (w == IDOK || w == IDCANCEL)) {
            EndDialog(GetActiveWindow(), static_cast<int>(w));
            return TRUE;
        }
        return m == WM_INITDIALOG;
    }
    static BOOL PLAINPROC(HWND, UINT m, WPARAM, LPARAM) { return m == WM_INITDIALOG; }
};

TEST_F(Focus, TheOwnerGetsTheKeyboardBackWhenADialogOrAMessageBoxCloses) {
    const struct {
        const char* name;
        std::function<void(HWND)> run;  // opens the box and closes it with a key
    } cases[] = {
        {"dialog, Enter",
         [](HWND main) {
             headless::Then([] {
                 headless::Type("e4");
                 headless::Key(VK_RETURN);
             });
             DialogBox(headless::Instance(), kBox, main, BOXPROC);
         }},
        {"dialog, Esc",
         [](HWND main) {
             headless::Then([] { headless::Key(VK_ESCAPE); });
             DialogBox(headless::Instance(), kBox, main, BOXPROC);
         }},
        {"dialog, the host's close box",
         [](HWND main) {
             headless::Then([] { headless::CloseWindow(GetActiveWindow()); });
             DialogBox(headless::Instance(), kBox, main, BOXPROC);
         }},
        {"message box, Enter",
         [](HWND main) {
             headless::Then([] { headless::Key(VK_RETURN); });
             MessageBox(main, "Try e2e4", "Hint", MB_OK);
         }},
        {"message box, Yes",
         [](HWND main) {
             headless::Then([] { headless::Key('Y', false, false, false, 'y'); });
             MessageBox(main, "Start a new game?", "Chess", MB_YESNO);
         }},
        {"modeless window destroyed",
         [](HWND main) {
             HWND stats = CreateDialog(headless::Instance(), kModeless, main, PLAINPROC);
             EXPECT_EQ(headless::HostFocus(), stats);
             DestroyWindow(stats);
         }},
    };
    HWND main = MakeWindow(100, 80);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(headless::HostFocus(), main);
        HWND during = nullptr;
        headless::Then([&] { during = headless::HostFocus(); });
        c.run(main);
        Drain();
        if (during) {
            EXPECT_NE(during, main);
        }
        EXPECT_EQ(GetActiveWindow(), main);
        EXPECT_EQ(headless::HostFocus(), main) << "the keyboard went nowhere";
    }
}

TEST_F(Focus, AClickGivesTheKeyboardToTheWindowClickedWhenNothingElseDoes) {
    std::vector<std::string> log;
    handler = [&](HWND, UINT m, WPARAM, LPARAM l, LRESULT*) {
        if (m == WM_LBUTTONDOWN)
            log.push_back("down " + std::to_string(LOWORD(l)) + "," + std::to_string(HIWORD(l)));
        return false;
    };
    HWND main = MakeWindow(100, 80);
    headless::TakeHostFocus();  // as after a host window that had the focus went away
    headless::Click(main, 30, 40);
    Drain();
    EXPECT_EQ(headless::HostFocus(), main);
    EXPECT_EQ(log, std::vector<std::string>{"down 30,40"});
}

TEST_F(Focus, AClickOnAnInactiveWindowActivatesItAndActs) {
    std::vector<std::string> log;
    handler = [&](HWND, UINT m, WPARAM, LPARAM l, LRESULT*) {
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP)
            log.push_back(std::string(m == WM_LBUTTONDOWN ? "down " : "up ") +
                          std::to_string(LOWORD(l)) + "," + std::to_string(HIWORD(l)));
        return false;
    };
    HWND main = MakeWindow(100, 80);
    HWND stats = CreateDialog(headless::Instance(), kModeless, main, PLAINPROC);
    ASSERT_EQ(GetActiveWindow(), stats);
    ASSERT_EQ(headless::HostFocus(), stats);
    headless::Click(main, 70, 20);  // the first click: activates and acts
    headless::Click(main, 70, 52);
    Drain();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(headless::HostFocus(), main);
    EXPECT_EQ(log, (std::vector<std::string>{"down 70,20", "up 70,20", "down 70,52", "up 70,52"}));
    EXPECT_TRUE(IsWindowVisible(stats));
}

// An owned window always stands above its owner: activating the owner (a click, or the program)
// puts the owner's shown owned windows back above it, their own owned ones above them, and the
// keyboard stays with the owner. A click on the owned window brings it forward with the focus.
TEST_F(Focus, OwnedWindowsStayAboveTheirOwnerWhenItIsActivated) {
    const struct {
        const char* name;
        std::function<void(HWND)> activate;
    } cases[] = {
        {"a click on the owner", [](HWND main) { headless::Click(main, 70, 52); }},
        {"the program activates the owner", [](HWND main) { SetActiveWindow(main); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND main = MakeWindow(100, 80);
        HWND stats = CreateDialog(headless::Instance(), kModeless, main, PLAINPROC);
        HWND moves = CreateDialog(headless::Instance(), kModeless, stats, PLAINPROC);
        ASSERT_EQ(headless::HostFocus(), moves);
        ASSERT_TRUE(headless::HostAbove(moves, main));
        HWND hidden = CreateDialog(headless::Instance(), kModeless, main, PLAINPROC);
        ShowWindow(hidden, SW_HIDE);
        c.activate(main);
        Drain();
        EXPECT_EQ(GetActiveWindow(), main);
        EXPECT_EQ(headless::HostFocus(), main);
        EXPECT_TRUE(headless::HostAbove(stats, main));
        EXPECT_TRUE(headless::HostAbove(moves, stats));
        EXPECT_FALSE(headless::HostAbove(hidden, main)) << "a hidden window was restacked";

        headless::Click(stats, 10, 10);
        Drain();
        EXPECT_EQ(GetActiveWindow(), stats);
        EXPECT_EQ(headless::HostFocus(), stats);
        EXPECT_TRUE(headless::HostAbove(stats, main));
        EXPECT_TRUE(headless::HostAbove(moves, stats));
        DestroyWindow(main);
        Drain();
    }
}

}  // namespace
