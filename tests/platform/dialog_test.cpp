// Dialogs and owned windows: arrow keys within groups of radio buttons, the host's close box,
// host frames and owners, fields that show new text at once, clicks through static controls,
// minimising with owned windows, and the modal dialog brought back to the front.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/fixture.h"

namespace {

// Builds dialog templates in memory, opens them, and drives them with scripted input on a headless
// host, then checks focus, notifications, ownership and what was drawn. Modeless dialogs come from
// CreateDialog, and the test pumps the queue itself between steps. DialogBox and MessageBox return
// only once the box is closed, so their input is queued beforehand with headless::Then and runs
// inside the box's own loop. Dialog procedures are plain functions without captures, so they
// report through file-level variables that the tests reset or compare against a reading taken
// earlier.
constexpr int kGroups = 500, kClose = 501, kFields = 502, kStats = 503, kHiddenStats = 504,
              kSpeedTest = 505;
constexpr DWORD kCaptioned = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Notifications in the order the dialog procedures received them. It outlives a single dialog, so
// tests that open several in a loop clear it before each measured step.
std::vector<std::string> g_log;

class Dialogs : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        g_log.clear();
    }
    // The table passed on holds just this one template. Tests that need two dialogs create the
    // first before registering the second, so they do not depend on earlier templates staying
    // registered.
    static void Register(const DialogResource& t) {
        ResourceTables tables;
        tables.dialogs.push_back(t);
        RegisterResources(headless::Instance(), tables);
    }
    // What the modeless dialogs' loop does with every message.
    static void Pump(HWND dlg) {
        MSG m;
        // PeekMessage does not wait, so the loop ends when the queue is empty. IsDialogMessage
        // comes first because it turns arrows, Tab and Enter into dialog navigation; a message it
        // has taken must not be dispatched a second time.
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessage(dlg, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
    }
    // Logs the whole wParam, which holds the control's id in the low word and the notification
    // code in the high word. A button click has code 0, so clicking radio 102 logs "command 102".
    // The procedure never closes the dialog; the test has to do that.
    static BOOL LOGPROC(HWND, UINT m, WPARAM w, LPARAM) {
        if (m == WM_COMMAND) g_log.push_back("command " + std::to_string(w));
        return m == WM_INITDIALOG || m == WM_COMMAND;
    }
};

// Two groups of radio buttons side by side, as in the time-limit dialog.
DialogResource TwoGroups() {
    DialogResource d{kGroups, kCaptioned | WS_VISIBLE, 10, 10, 160, 104, "Set Time Limits", {}};
    d.items.push_back({DlgItemKind::GroupBox, "Number of moves", -1, 6, 4, 70, 76});
    d.items.push_back({DlgItemKind::GroupBox, "Time limit", -1, 84, 4, 70, 76});
    // Ids are 100 * g + i, so g = 2, i = 3 gives button 203 at x = 16 + 78 = 94, y = 5 + 36 = 41.
    // Only i = 1 carries WS_GROUP: a group runs up to the next control with that style, which
    // makes 101 to 103 one group and 201 to 203 the other.
    for (int g = 1; g <= 2; ++g)
        for (int i = 1; i <= 3; ++i)
            d.items.push_back({DlgItemKind::RadioButton, std::to_string(100 * g + i), 100 * g + i,
                               16 + 78 * (g - 1), 5 + 12 * i, 40, 10, i == 1 ? WS_GROUP : 0u});
    // WS_GROUP here ends the second radio group. Without it OK and Cancel would belong to that
    // group, and Down from 203 could land on OK instead of going round to 201.
    d.items.push_back({DlgItemKind::DefPushButton, "OK", IDOK, 20, 84, 44, 14, WS_GROUP});
    d.items.push_back({DlgItemKind::PushButton, "Cancel", IDCANCEL, 96, 84, 44, 14});
    return d;
}

TEST_F(Dialogs, ArrowsMoveWithinOneGroupOfRadioButtonsAndGoRoundAtItsEnds) {
    // A zero in greyed means that no button is disabled. Disabled buttons are passed over, also
    // across the ends: with 203 greyed, Down from 202 goes round to 201, and Up from 201 goes
    // round past 203 to 202.
    const struct {
        int from, greyed, key, want;
    } cases[] = {
        {101, 0, VK_DOWN, 102},   {102, 0, VK_RIGHT, 103},  {103, 0, VK_DOWN, 101},
        {101, 0, VK_UP, 103},     {201, 0, VK_UP, 203},     {201, 0, VK_LEFT, 203},
        {203, 0, VK_DOWN, 201},   {101, 102, VK_DOWN, 103}, {201, 203, VK_UP, 202},
        {202, 203, VK_DOWN, 201},
    };
    Register(TwoGroups());
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " key " + std::to_string(c.key));
        HWND dlg = CreateDialog(headless::Instance(), kGroups, nullptr, LOGPROC);
        ASSERT_NE(dlg, nullptr);
        if (c.greyed) EnableWindow(GetDlgItem(dlg, c.greyed), FALSE);
        SetFocus(GetDlgItem(dlg, c.from));
        Pump(dlg);
        // Creating the dialog and setting the focus may log commands of their own. They are pumped
        // out and dropped here, so that the log holds only what the key causes.
        g_log.clear();
        headless::Key(c.key);
        Pump(dlg);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.want);
        // Comparing the whole log proves that the key gave exactly one command, for the button
        // reached, and none for a greyed button passed on the way.
        EXPECT_EQ(g_log, std::vector<std::string>{"command " + std::to_string(c.want)});
        // A modeless dialog stays until it is destroyed; each case needs a fresh one with nothing
        // greyed.
        DestroyWindow(dlg);
    }
}

TEST_F(Dialogs, AnAutomaticRadioButtonClearsTheOthersOfItsGroupOnly) {
    HWND h = MakeWindow(200, 100);
    std::vector<HWND> radios;
    // Even indexes start a group, so the pairs are {0, 1} and {2, 3}.
    for (int i = 0; i < 4; ++i)
        radios.push_back(CreateWindow(
            "Button", "r", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i % 2 ? 0 : WS_GROUP), 10,
            10 + 20 * i, 80, 16, h, reinterpret_cast<HMENU>(static_cast<uintptr_t>(10 + i)),
            headless::Instance(), nullptr));
    // BM_SETCHECK changes only the button it is sent to, so all four can be checked at once. The
    // click on button 1 then has to clear button 0 and leave 2 and 3 alone, giving 0, 1, 1, 1.
    for (HWND r : radios) SendMessage(r, BM_SETCHECK, 1, 0);
    headless::ClickCenter(radios[1]);
    Drain();
    std::vector<LRESULT> checked;
    for (HWND r : radios) checked.push_back(SendMessage(r, BM_GETCHECK, 0, 0));
    EXPECT_EQ(checked, (std::vector<LRESULT>{0, 1, 1, 1}));
}

// The host's close box reaches the dialog procedure as WM_SYSCOMMAND SC_CLOSE; left to the
// dialog manager it becomes IDCANCEL, unless the Cancel button is greyed.
int g_close_mode = 0;  // 0 leaves the close alone, 1 handles it, 2 greys Cancel
// Returning FALSE for the close passes it on to the dialog manager. In mode 0 that comes back here
// as WM_COMMAND with IDCANCEL, so the log reads "close", "command 2" and the dialog ends with 2.
BOOL CLOSEPROC(HWND dlg, UINT m, WPARAM w, LPARAM) {
    switch (m) {
        case WM_INITDIALOG:
            if (g_close_mode == 2) EnableWindow(GetDlgItem(dlg, IDCANCEL), FALSE);
            return TRUE;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of wParam in WM_SYSCOMMAND, so they are masked off
            // before the comparison.
            if ((w & 0xFFF0) != SC_CLOSE) return FALSE;
            g_log.push_back("close");
            if (g_close_mode != 1) return FALSE;
            // A result other than IDCANCEL lets the test tell this path from the dialog manager's
            // own cancel.
            EndDialog(dlg, 202);  // a dialog whose Cancel is not IDCANCEL
            return TRUE;
        case WM_COMMAND:
            g_log.push_back("command " + std::to_string(w));
            EndDialog(dlg, static_cast<int>(w));
            return TRUE;
        default:
            return FALSE;
    }
}

TEST_F(Dialogs, TheHostCloseBoxWorksOnEveryDialogAsItsCancel) {
    const struct {
        const char* name;
        DWORD style;
        int mode, want;
        std::vector<std::string> log;
        int beeps;
    } cases[] = {
        {"captioned", kCaptioned | DS_MODALFRAME, 0, IDCANCEL, {"close", "command 2"}, 0},
        {"without caption", WS_POPUP | WS_DLGFRAME, 0, IDCANCEL, {"close", "command 2"}, 0},
        {"without any frame", WS_POPUP, 0, IDCANCEL, {"close", "command 2"}, 0},
        {"handles the close itself", WS_POPUP | WS_DLGFRAME, 1, 202, {"close"}, 0},
        {"Cancel greyed", kCaptioned, 2, 7, {"close"}, 1},
    };
    HWND main = MakeWindow(100, 80);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        g_close_mode = c.mode;
        Register(DialogResource{kClose,
                                c.style,
                                4,
                                4,
                                100,
                                50,
                                "",
                                {{DlgItemKind::DefPushButton, "OK", IDOK, 4, 30, 40, 14},
                                 {DlgItemKind::PushButton, "Cancel", IDCANCEL, 50, 30, 40, 14}}});
        // The beep count runs on across cases, so each case compares the difference.
        const int beeps = headless::Beeps();
        bool framed = false;
        HWND owner = nullptr;
        // Runs while DialogBox is waiting, when the dialog is the active window. The frame and
        // owner are read before the close, since the window is gone once DialogBox returns.
        headless::Then([&] {
            framed = headless::HostFramed(GetActiveWindow());
            owner = headless::HostOwner(GetActiveWindow());
            headless::CloseWindow(GetActiveWindow());
        });
        // With Cancel greyed the close only beeps, so a second step must end the dialog or
        // DialogBox would never return. Its result 7 proves the dialog was still open. In the
        // other modes the first step already ends it, so no second step is queued.
        if (c.mode == 2) headless::Then([] { EndDialog(GetActiveWindow(), 7); });  // still open
        EXPECT_EQ(DialogBox(headless::Instance(), kClose, main, CLOSEPROC), c.want);
        EXPECT_EQ(g_log, c.log);
        EXPECT_EQ(headless::Beeps() - beeps, c.beeps);
        // Holds for plain WS_POPUP too: the host gives a frame even to a dialog whose style asks
        // for none.
        EXPECT_TRUE(framed);
        EXPECT_EQ(owner, main);
        Drain();
    }
}

TEST_F(Dialogs, OwnedWindowsStayAboveTheirOwnerOnTheHost) {
    HWND main = MakeWindow(100, 80);
    Register(
        DialogResource{kStats, kCaptioned | WS_VISIBLE, 4, 4, 60, 40, "Search statistics", {}});
    HWND stats = CreateDialog(headless::Instance(), kStats, main, LOGPROC);
    HWND box_owner = nullptr;
    // The box's owner has to be read while the box is open; Return then presses OK so that
    // MessageBox comes back.
    headless::Then([&] {
        box_owner = headless::HostOwner(GetActiveWindow());
        headless::Key(VK_RETURN);
    });
    MessageBox(stats, "Draw Game", "Chess", MB_OK);
    EXPECT_EQ(headless::HostOwner(main), nullptr);
    EXPECT_EQ(headless::HostOwner(stats), main);
    // Ownership forms a chain: the box belongs to the statistics dialog, which in turn belongs to
    // the main window.
    EXPECT_EQ(box_owner, stats);
    EXPECT_TRUE(headless::HostFramed(stats));
}

// The statistics fields are set from inside a search, which pumps but never waits.
TEST_F(Dialogs, SettingTheTextOfAVisibleControlShowsItAtOnce) {
    Register(DialogResource{kFields,
                            kCaptioned | WS_VISIBLE,
                            4,
                            4,
                            120,
                            60,
                            "Fields",
                            {{DlgItemKind::LText, "", 105, 4, 4, 100, 10},
                             {DlgItemKind::PushButton, "", 106, 4, 18, 100, 14},
                             {DlgItemKind::EditText, "", 107, 4, 36, 100, 12}}});
    HWND dlg = CreateDialog(headless::Instance(), kFields, nullptr, LOGPROC);
    // Finishes all pending painting first, so that the later change in pixels and in the present
    // count can only come from SetDlgItemText.
    Pump(dlg);
    UpdateWindow(dlg);
    for (int id : {105, 106, 107}) {
        SCOPED_TRACE(id);
        const plat::Framebuffer before = headless::Snapshot(dlg);
        const int presents = headless::Presents();
        SetDlgItemText(dlg, id, "12345678");
        EXPECT_NE(headless::Snapshot(dlg).pixels, before.pixels);
        // Nothing is pumped between setting the text and this check, so the control must have been
        // painted within the call, and with exactly one present.
        EXPECT_EQ(headless::Presents(), presents + 1);
    }
}

// The speed test posts its long work to itself from WM_INITDIALOG, so that the dialog shows
// first: when the work runs, the dialog is painted and on the screen.
int g_presents_at_work = -1, g_face_at_work = -1;
// The work message is posted, not sent, so it waits in the queue until WM_INITDIALOG has returned.
// When it arrives, the procedure records the present count and the number of pixels in the grey
// 0xC0C0C0, then ends the dialog with 1.
BOOL SPEEDPROC(HWND dlg, UINT m, WPARAM, LPARAM) {
    if (m == WM_INITDIALOG) {
        PostMessage(dlg, WM_USER + 1, 0, 0);
        return TRUE;
    }
    if (m != WM_USER + 1) return FALSE;
    g_presents_at_work = headless::Presents();
    const plat::Framebuffer fb = headless::Snapshot(dlg);
    g_face_at_work = static_cast<int>(std::count(fb.pixels.begin(), fb.pixels.end(), 0xC0C0C0u));
    EndDialog(dlg, 1);
    return TRUE;
}

TEST_F(Dialogs, AShownDialogIsOnTheScreenBeforeWorkItPostsToItselfRuns) {
    HWND main = MakeWindow(100, 80);
    Register(DialogResource{kSpeedTest,
                            kCaptioned,
                            4,
                            4,
                            148,
                            51,
                            "Test speed",
                            {{DlgItemKind::LText, "Movelist Speed", 102, 8, 5, 59, 8},
                             {DlgItemKind::PushButton, "Stop", 103, 8, 20, 40, 14}}});
    // Taken before the dialog exists. A higher count at work time means something was presented in
    // between, and the pixel count shows that the dialog's own image was already drawn. The
    // template has no WS_VISIBLE, so showing it is left to DialogBox.
    const int presents = headless::Presents();
    EXPECT_EQ(DialogBox(headless::Instance(), kSpeedTest, main, SPEEDPROC), 1);
    EXPECT_GT(g_presents_at_work, presents);
    EXPECT_GT(g_face_at_work, 100) << "the button is drawn";
}

// The status lines of the game lie on its main window: a click on one is a click on the window.
TEST_F(Dialogs, ClicksOnStaticControlsReachTheParentInItsOwnCoordinates) {
    std::vector<std::string> seen;
    handler = [&](HWND, UINT m, WPARAM w, LPARAM l, LRESULT*) {
        if (m == WM_LBUTTONDOWN)
            seen.push_back("click " + std::to_string(LOWORD(l)) + "," + std::to_string(HIWORD(l)));
        if (m == WM_COMMAND) seen.push_back("command " + std::to_string(w));
        return false;
    };
    HWND main = MakeWindow(200, 120);
    auto child = [&](const char* cls, DWORD style, int x, int y, int id) {
        return CreateWindow(cls, "It is White's turn", WS_CHILD | WS_VISIBLE | style, x, y, 100, 16,
                            main, reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)),
                            headless::Instance(), nullptr);
    };
    HWND text = child("Static", SS_CENTER, 20, 30, 1001);
    HWND frame = child("Static", SS_BLACKFRAME, 20, 60, 1002);
    HWND button = child("Button", BS_PUSHBUTTON, 20, 90, 9);
    // The parent sees the child's position plus the point clicked: 20 + 5, 30 + 6 gives "click
    // 25,36" and 20 + 1, 60 + 2 gives "click 21,62". The button keeps its click and reports
    // "command 9" instead.
    headless::Click(text, 5, 6);
    headless::Click(frame, 1, 2);
    headless::Click(button, 5, 5);
    // Posts the quit message after the clicks, which is what ends the GetMessage loop below.
    headless::Then([] { PostQuitMessage(0); });
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"click 25,36", "click 21,62", "command 9"}));
}

// Esc minimises the game's window; owned windows leave the screen with it and come back when
// it is restored, by the program or from the host.
TEST_F(Dialogs, OwnedWindowsFollowTheirOwnerIntoTheTaskbarAndBack) {
    // Lambdas without captures convert to plain function pointers. The host's variants drain the
    // queue so that the program has handled the host's event before the state is checked.
    const struct {
        const char* name;
        void (*minimize)(HWND);
        void (*restore)(HWND);
    } ways[] = {
        {"by the program", [](HWND h) { ShowWindow(h, SW_MINIMIZE); },
         [](HWND h) { ShowWindow(h, SW_RESTORE); }},
        {"from the host",
         [](HWND h) {
             headless::MinimizeFromHost(h);
             Drain();
         },
         [](HWND h) {
             headless::RestoreFromHost(h);
             Drain();
         }},
    };
    HWND main = MakeWindow(100, 80);
    Register(
        DialogResource{kStats, kCaptioned | WS_VISIBLE, 4, 4, 60, 40, "Search statistics", {}});
    HWND stats = CreateDialog(headless::Instance(), kStats, main, LOGPROC);
    // Has no WS_VISIBLE, so CreateDialog leaves it hidden. It is the counterpart to the statistics
    // dialog: restoring the owner must bring back only the windows that were showing before.
    Register(DialogResource{kHiddenStats, kCaptioned, 4, 4, 60, 40, "Hidden", {}});
    HWND hidden = CreateDialog(headless::Instance(), kHiddenStats, main, LOGPROC);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Drain();
        way.minimize(main);
        EXPECT_TRUE(IsIconic(main));
        EXPECT_EQ(headless::HostState(main), 2);
        // The owned dialog is taken off the screen (0), not minimised like its owner (2).
        EXPECT_EQ(headless::HostState(stats), 0);
        way.restore(main);
        EXPECT_FALSE(IsIconic(main));
        EXPECT_TRUE(IsWindowVisible(main));
        EXPECT_EQ(headless::HostState(main), 1);
        EXPECT_EQ(headless::HostState(stats), 1);
        EXPECT_EQ(headless::HostState(hidden), 0) << "a window hidden by the program stays hidden";
    }
}

// Turning to a window that a modal box has disabled brings the box back to the front.
TEST_F(Dialogs, TurningToTheDisabledOwnerActivatesItsModalBox) {
    const struct {
        const char* name;
        void (*turn)(HWND);
    } ways[] = {
        {"click", [](HWND h) { headless::Click(h, 10, 10); }},
        {"close box", [](HWND h) { headless::CloseWindow(h); }},
    };
    HWND main = MakeWindow(100, 80);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        HWND box = nullptr, active_after = nullptr;
        // The first step notes the box and turns to its disabled owner. The check waits for a
        // second step, so that the queued click or close can be handled in between.
        headless::Then([&] {
            box = GetActiveWindow();
            SetActiveWindow(main);  // as if the host had given the owner the focus
            way.turn(main);
        });
        headless::Then([&] {
            active_after = GetActiveWindow();
            // Return has to reach the box for MessageBox to come back with IDOK.
            headless::Key(VK_RETURN);
        });
        EXPECT_EQ(MessageBox(main, "Computer mates", "Chess", MB_OK), IDOK);
        EXPECT_NE(box, main);
        EXPECT_EQ(active_after, box);
        // The close box pressed on the disabled owner must not have destroyed it.
        EXPECT_TRUE(IsWindow(main));
    }
}

}  // namespace
