// The demo program driven by injected clicks and keys: menus, the modal dialog with every
// control, the message box, and the reference images of the main window and the dialog.
#include "tests/platform/demo/demo.h"

#include <algorithm>
#include <cstdlib>

#include "platform/backend.h"
#include "tests/platform/fixture.h"
#include "tests/support/golden.h"

namespace {

using demo::St;

class Demo : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        St() = demo::State{};
        demo::RegisterDemoResources(headless::Instance());
        main = demo::CreateDemoWindow(headless::Instance());
        ShowWindow(main, SW_SHOW);
        UpdateWindow(main);
    }
    // Runs the program's loop until it quits (the window closed or the script ran out).
    int Run() { return demo::RunMessageLoop(main); }
    bool Logged(const std::string& line) const {
        return std::find(St().log.begin(), St().log.end(), line) != St().log.end();
    }
    static HWND Dialog() { return GetActiveWindow(); }
    HWND main = nullptr;
};

// Compares a window with its reference image (rewritten only by the target platform_update_golden).
void ExpectMatchesGolden(HWND top, const std::string& name) {
    brisane::testing::ExpectWindowMatchesGolden(top, BRISANE_PLATFORM_GOLDEN, name,
                                                "platform_update_golden");
}

TEST_F(Demo, MenuDialogAndMessageBoxByMouse) {
    headless::ClickMenuBar(main, 0);
    headless::Then([this] { headless::ClickPopupItem(main, 0, 0); });
    headless::Then([] {
        HWND d = Dialog();
        ASSERT_TRUE(IsWindowEnabled(d));
        headless::Type("Carlsen");
        headless::ClickCenter(GetDlgItem(d, demo::IDC_BLUE));
        headless::Click(GetDlgItem(d, demo::IDC_LIST), 10, 16 * 2 + 5);  // the third item
    });
    headless::Then([this] {
        EXPECT_FALSE(IsWindowEnabled(main));  // the modal dialog owns the input
        headless::Click(main, 100, 100);      // ignored
        headless::ClickCenter(GetDlgItem(Dialog(), IDOK));
    });
    headless::Then([this] {
        EXPECT_TRUE(IsWindowEnabled(main));
        headless::ClickMenuBar(main, 0);
        headless::ClickPopupItem(main, 0, 1);
    });
    headless::Then([] { headless::ClickCenter(GetDlgItem(Dialog(), IDNO)); });
    headless::Then([this] {
        headless::ClickMenuBar(main, 0);
        headless::ClickPopupItem(main, 0, 3);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(headless::InputExhausted());
    EXPECT_TRUE(Logged("WM_INITMENUPOPUP 0 0"));
    EXPECT_TRUE(Logged("WM_COMMAND 100"));
    EXPECT_TRUE(Logged("radio 204"));
    EXPECT_TRUE(Logged("LBN_SELCHANGE 2"));
    EXPECT_TRUE(Logged("dialog 1"));
    EXPECT_TRUE(Logged("message 7"));
    EXPECT_TRUE(Logged("WM_DESTROY"));
    EXPECT_FALSE(Logged("WM_LBUTTONDOWN 100,100"));
    EXPECT_EQ(St().name, "Carlsen");
    EXPECT_EQ(St().colour, demo::IDC_BLUE);
    EXPECT_EQ(St().piece, "Bishop\t3");
    EXPECT_EQ(St().message_result, IDNO);
}

TEST_F(Demo, KeyboardOnlyAltLetterTabArrowsEscAndEnter) {
    headless::Key('F', false, false, true);  // Alt+F opens File
    headless::Key(VK_RETURN);                // its first item
    headless::Then([] {
        headless::Type("Kasparov");  // the name is selected on entry: typing replaces it
        headless::Key(VK_TAB);       // to the first radio button
        headless::Key(VK_DOWN);      // arrows choose within the group
        headless::Key(VK_ESCAPE);    // cancel
    });
    headless::Then([] {
        headless::Key('F', false, false, true);
        headless::Key(VK_RETURN);
    });
    headless::Then([] {
        headless::Type("Tal");
        headless::Key(VK_RETURN);  // the default button
    });
    headless::Then([] { headless::Key('X', false, false, true); });  // no such menu: a beep
    headless::Then([] { PostQuitMessage(0); });
    Run();
    EXPECT_TRUE(Logged("dialog 0"));
    EXPECT_TRUE(Logged("dialog 1"));
    EXPECT_TRUE(Logged("radio 203"));
    EXPECT_EQ(St().name, "Tal");
    EXPECT_EQ(headless::Beeps(), 1);
}

TEST_F(Demo, EditLimitBackspaceDeleteAndEnableOk) {
    headless::Key('F', false, false, true);
    headless::Key(VK_RETURN);
    headless::Then([] {
        headless::Type("abcdefghijklmn");  // limited to 12: two beeps
        headless::Key(VK_BACK);
        headless::Key(VK_HOME);
        headless::Key(VK_DELETE);
    });
    headless::Then([] {
        char buf[32];
        GetDlgItemText(Dialog(), demo::IDC_NAME, buf, sizeof buf);
        EXPECT_STREQ(buf, "bcdefghijk");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Dialog(), IDOK)));
        SetDlgItemText(Dialog(), demo::IDC_NAME, "");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Dialog(), IDOK)));  // EN_CHANGE greys OK
        headless::Key(VK_RETURN);                                   // a greyed default: beep
        headless::Type("x");
        headless::Key(VK_RETURN);
    });
    headless::Then([] { PostQuitMessage(0); });
    Run();
    EXPECT_EQ(St().name, "x");
    EXPECT_EQ(headless::Beeps(), 3);
}

TEST_F(Demo, ListBoxIsSortedScrollsWithKeysAndDoubleClickChooses) {
    headless::Key('F', false, false, true);
    headless::Key(VK_RETURN);
    headless::Then([] {
        HWND list = GetDlgItem(Dialog(), demo::IDC_LIST);
        const char* sorted[] = {"Amazon\t12",    "Archbishop\t8", "Bishop\t3",
                                "Chancellor\t9", "King\t-",       "Knight\t3",
                                "Pawn\t1",       "Queen\t9",      "Rook\t5"};
        ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 9);
        for (int i = 0; i < 9; ++i) {
            char buf[32];
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
            EXPECT_STREQ(buf, sorted[i]);
        }
        headless::Click(list, 10, 5);
        headless::Key(VK_END);
    });
    headless::Then([] {
        HWND list = GetDlgItem(Dialog(), demo::IDC_LIST);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 8);
        EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
        headless::Key(VK_UP);
        headless::DoubleClick(list, 10, 5);  // the top visible item
    });
    headless::Then([] { PostQuitMessage(0); });
    Run();
    EXPECT_TRUE(Logged("LBN_SELCHANGE 8"));
    EXPECT_TRUE(Logged("LBN_SELCHANGE 7"));
    EXPECT_TRUE(Logged("LBN_DBLCLK"));
    EXPECT_TRUE(Logged("dialog 1"));
    EXPECT_FALSE(St().piece.empty());
    EXPECT_NE(St().piece, "Queen\t9");
}

TEST_F(Demo, GreyedItemsAreNotChosenAndChecksFollowTheProgram) {
    headless::ClickMenuBar(main, 1);
    headless::Then([this] { headless::ClickPopupItem(main, 1, 1); });  // greyed: nothing
    headless::Then([this] { headless::ClickPopupItem(main, 1, 0); });  // Checked item
    headless::Then([this] {
        headless::ClickMenuBar(main, 1);
        headless::ClickPopupItem(main, 1, 2);  // Toggle grey
    });
    headless::Then([this] {
        headless::ClickMenuBar(main, 1);
        headless::ClickPopupItem(main, 1, 1);  // now enabled
    });
    headless::Then([this] {
        EXPECT_EQ(GetMenuState(GetMenu(main), demo::CMD_CHECKED, MF_BYCOMMAND) & MF_CHECKED,
                  MF_CHECKED);
        headless::ClickMenuBar(main, 2);  // a command on the bar itself
    });
    headless::Then([] { headless::Key(VK_RETURN); });  // dismiss the hint box
    headless::Then([] { PostQuitMessage(0); });
    Run();
    const auto& log = St().log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "WM_COMMAND 111"), 1);
    EXPECT_TRUE(Logged("WM_COMMAND 110"));
    EXPECT_TRUE(Logged("WM_COMMAND 120"));
    EXPECT_TRUE(St().checked);
    EXPECT_FALSE(St().greyed);
}

TEST_F(Demo, TheCloseButtonGoesThroughSysCommandCloseAndDestroy) {
    headless::CloseWindow(main);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Logged("WM_DESTROY"));
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(Demo, ClicksReachTheWindowProcedureInClientCoordinates) {
    headless::Click(main, 123, 45);
    headless::Type("q");
    headless::Then([] { PostQuitMessage(0); });
    Run();
    EXPECT_TRUE(Logged("WM_LBUTTONDOWN 123,45"));
    EXPECT_TRUE(Logged("WM_CHAR 113"));
}

// Reference images: the main window after a click, and the dialog with edited controls.
TEST_F(Demo, GoldenMainWindowAndDialog) {
    headless::Click(main, 200, 150);
    headless::Then([this] {
        ExpectMatchesGolden(main, "demo_main");
        headless::ClickMenuBar(main, 0);
    });
    headless::Then([this] { headless::ClickPopupItem(main, 0, 0); });
    headless::Then([] {
        HWND d = Dialog();
        headless::Type("Capablanca");
        headless::ClickCenter(GetDlgItem(d, demo::IDC_RED));
        headless::Click(GetDlgItem(d, demo::IDC_LIST), 10, 16 + 5);
    });
    headless::Then([] {
        ExpectMatchesGolden(Dialog(), "demo_dialog");
        headless::Key(VK_ESCAPE);
    });
    headless::Then([] { PostQuitMessage(0); });
    Run();
    EXPECT_TRUE(Logged("dialog 0"));
}

}  // namespace

namespace {

TEST_F(Demo, MenuKeysArrowsEscapeAndF10) {
    headless::Key('O', false, false, true);  // Options opens with its first item selected
    headless::Key(VK_DOWN);                  // the greyed item can be selected...
    headless::Key(VK_RETURN);                // ...but not chosen
    headless::Key(VK_DOWN);
    headless::Key(VK_RETURN);  // Toggle grey
    headless::Then([] {
        headless::Key(VK_F10, false, false, false, 0);  // the bar, nothing open
        headless::Key(VK_RIGHT);                        // Options
        headless::Key(VK_DOWN);                         // opens it
        headless::Key(VK_ESCAPE);                       // closes the popup
        headless::Key(VK_LEFT);                         // File
        headless::Key(VK_RETURN);                       // opens File
        headless::Key('M');                             // its mnemonic: Message box
    });
    headless::Then([] { headless::Key(VK_ESCAPE); });                // Yes/No box: Esc does nothing
    headless::Then([] { headless::Key('Y', false, false, true); });  // Alt+Y answers Yes
    headless::Then([] { PostQuitMessage(0); });
    Run();
    EXPECT_FALSE(St().greyed);
    EXPECT_TRUE(Logged("WM_INITMENUPOPUP 1 0"));
    EXPECT_TRUE(Logged("WM_COMMAND 112"));
    EXPECT_FALSE(Logged("WM_COMMAND 111"));
    EXPECT_TRUE(Logged("message 6"));
}

}  // namespace
