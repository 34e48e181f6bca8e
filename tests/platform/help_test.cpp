// The help viewer: every row fits the window (long lines wrap at blanks, continuation rows under
// the hanging indent), nothing of the text is lost, and a text longer than the window scrolls.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/fixture.h"

namespace {

class Help : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // One file per test: ctest runs the tests of this fixture side by side.
        path = ::testing::TempDir() + "help_test_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".hlp";
    }
    void TearDown() override {
        WinHelp(nullptr, nullptr, HELP_QUIT, 0);
        std::remove(path.c_str());
        PlatformTest::TearDown();
    }
    // Writes the file, opens it in the viewer, and returns the viewer's list box.
    HWND Open(const std::string& text) {
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        main = MakeWindow(100, 80);
        EXPECT_TRUE(WinHelp(main, path.c_str(), HELP_INDEX, 0));
        Drain();
        viewer = GetActiveWindow();
        return GetDlgItem(viewer, 100);
    }
    static std::vector<std::string> Rows(HWND list) {
        std::vector<std::string> rows;
        const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char buf[1024] = {};
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
            rows.push_back(buf);
        }
        return rows;
    }
    static std::vector<std::string> Words(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    }
    std::string path;
    HWND main = nullptr, viewer = nullptr;
};

const char kLong[] =
    "You play against the computer on the board in the main window. The status lines show "
    "which colour the computer plays, whose turn it is, the computer's last move and the two "
    "clocks.";
const char kColumn[] =
    "  Alt+Backspace   Take back the last two moves: your move and the computer's answer, which "
    "is what Remove in the Edit menu does as well.";
const char kUnbroken[] =
    "  https://example.org/a/very/long/address/without/any/blank/in/it/that/cannot/be/broken/"
    "at/a/blank/at/all/and/must/still/be/shown/whole/on/several/rows";

TEST_F(Help, LongLinesWrapAtBlanksToTheWidthOfTheWindowAndLoseNothing) {
    const std::string text = std::string("CHESS - HELP\n\n") + kLong + "\n" + kColumn + "\n" +
                             kUnbroken + "\n  F2            Type a move.\n";
    HWND list = Open(text);
    ASSERT_NE(list, nullptr);
    RECT rc;
    GetClientRect(list, &rc);
    const int room = rc.right - GetSystemMetrics(SM_CXVSCROLL) - 2;
    HDC hdc = GetDC(list);
    SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessage(list, WM_GETFONT, 0, 0)));
    const std::vector<std::string> rows = Rows(list);
    std::string joined;
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        EXPECT_LE(LOWORD(GetTextExtent(hdc, row.c_str(), static_cast<int>(row.size()))), room)
            << "the row is cut at the right edge";
        joined += row + "\n";
    }
    ReleaseDC(list, hdc);
    EXPECT_GT(rows.size(), 6u) << "the long lines are not wrapped";
    // Nothing is lost or moved, and every word but the unbroken one is whole on one row.
    auto no_blanks = [](std::string t) {
        std::erase_if(t, [](char c) { return c == ' ' || c == '\n'; });
        return t;
    };
    EXPECT_EQ(no_blanks(joined), no_blanks(text));
    std::vector<std::string> want = Words(text), got = Words(joined);
    std::erase(want, Words(kUnbroken)[0]);
    for (const std::string& w : want)
        EXPECT_NE(std::find(got.begin(), got.end(), w), got.end()) << "\"" << w << "\" is split";
    // Rows are broken at blanks: a wrapped prose row ends with a whole word of the text.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].rfind("You play", 0) == 0) {
            const std::string last = Words(rows[i]).back();
            EXPECT_NE(std::string(kLong).find(last + " "), std::string::npos) << rows[i];
            EXPECT_EQ(rows[i + 1].find_first_not_of(' '), 0u) << "prose continues at the margin";
        }
    // The rows after the first of a line with a column continue under that column.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].rfind("  Alt+Backspace", 0) != 0) continue;
        EXPECT_EQ(rows[i + 1].find_first_not_of(' '), std::string("  Alt+Backspace   ").size())
            << rows[i + 1];
    }
}

TEST_F(Help, ATextLongerThanTheWindowScrolls) {
    std::string text;
    for (int i = 1; i <= 120; ++i) text += "Line " + std::to_string(i) + " of the help text.\n";
    HWND list = Open(text);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(list).size(), 120u);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
    headless::Key(VK_NEXT);
    headless::Key(VK_NEXT);
    Drain();
    const LRESULT top = SendMessage(list, LB_GETTOPINDEX, 0, 0);
    EXPECT_GT(top, 0) << "Page Down did not scroll";
    headless::Key(VK_END);
    Drain();
    RECT rc;
    GetClientRect(list, &rc);
    HDC hdc = GetDC(list);
    SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessage(list, WM_GETFONT, 0, 0)));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    ReleaseDC(list, hdc);
    EXPECT_GE(SendMessage(list, LB_GETTOPINDEX, 0, 0) + rc.bottom / tm.tmHeight, 120)
        << "End did not reach the last line";
}

// Esc closes the viewer (with no window manager it has no close box), and the window it was
// opened from has the keyboard again; other keys still scroll.
TEST_F(Help, EscClosesTheViewer) {
    HWND list = Open("One line.\nTwo lines.\n");
    ASSERT_NE(list, nullptr);
    headless::Key(VK_DOWN);
    Drain();
    EXPECT_TRUE(IsWindow(viewer));
    headless::Key(VK_ESCAPE);
    Drain();
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(GetActiveWindow(), main);
    // The viewer opens again afterwards.
    EXPECT_TRUE(WinHelp(main, path.c_str(), HELP_INDEX, 0));
    Drain();
    EXPECT_NE(GetActiveWindow(), main);
}

}  // namespace
