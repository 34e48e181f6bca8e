// Start-up and what lies around the game: the "Initialization error" path, keys typed in the
// help viewer, and the window's end writing chess.ini.
#include <cstring>
#include <filesystem>

#include "mechanics/book.h"
#include "tests/ui/ui_fixture.h"
#include "ui/data_files.h"
#include "ui/resources.h"

using namespace brisane;
using uitest::AnswerNextBox;
using uitest::Box;

namespace {
// Block number failing_block cannot be obtained; every other one can.
int failing_block = 0;
void* FailingAllocator(size_t bytes, int block) {
    return block == failing_block ? nullptr : ZeroFilledBlock(bytes, block);
}
}  // namespace

TEST_F(UiTest, AnEngineThatCannotStartSaysInitializationErrorAndFreesItsBlocks) {
    for (int block = 1; block <= 9; ++block) {
        failing_block = block;
        engine->allocate_block = FailingAllocator;
        std::vector<Box> boxes;
        AnswerNextBox(&boxes);
        // The class stays registered after the first round: later rounds start as a second
        // instance does.
        HINSTANCE previous = block == 1 ? nullptr : headless::Instance();
        EXPECT_EQ(OpenGame(headless::Instance(), previous, *engine, display, SW_SHOW), nullptr);
        ASSERT_EQ(boxes.size(), 1u) << "block " << block;
        EXPECT_EQ(boxes[0].caption, "Chess");
        EXPECT_EQ(boxes[0].text, "Initialization error");
        for (void* b : engine->blocks) EXPECT_EQ(b, nullptr) << "block " << block;
        if (ui.main_window) DestroyWindow(ui.main_window);
        Drain();
    }
}

TEST_F(UiTest, KeysTypedInTheHelpViewerNeverReachTheGame) {
    HWND hwnd = OpenWindow();
    engine->max_search_depth = 2;
    headless::Then([] {
        headless::Type("e4");
        headless::Key(VK_RETURN);
    });
    headless::Key(VK_F2);
    Drain();
    ASSERT_EQ(engine->game_count, 2);
    headless::Key(VK_F1);
    Drain();
    HWND viewer = GetActiveWindow();
    ASSERT_NE(viewer, hwnd);
    headless::Key(VK_BACK);
    headless::Key(VK_BACK, false, false, true);
    Drain();
    EXPECT_EQ(engine->game_count, 2);
    // The same key in the game window takes the move back.
    SetActiveWindow(hwnd);
    headless::Key(VK_BACK);
    Drain();
    EXPECT_EQ(engine->game_count, 1);
}

TEST_F(UiTest, ClosingTheWindowWritesTheColoursAndQuits) {
    HWND hwnd = OpenWindow();
    headless::CloseWindow(hwnd);
    MSG m;
    int quit_code = -1;
    while (GetMessage(&m, nullptr, 0, 0)) DeliverMessage(hwnd, &m);
    quit_code = static_cast<int>(m.wParam);
    EXPECT_EQ(quit_code, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(std::filesystem::exists(IniPath()));
    EXPECT_EQ(engine->tree, nullptr);  // the engine's blocks are freed
}

TEST(HelpFilePath, BesideTheProgramUnlessTheDirectoryIsTooLong) {
    struct Case {
        std::string module, expected;
    };
    // The directory's last '/' at positions 113, 114 and 115: from 115 on, the name would not
    // fit the buffer.
    const std::string dir114 = "/" + std::string(112, 'd') + "/";
    const std::string dir115 = "/" + std::string(113, 'd') + "/";
    const std::string dir116 = "/" + std::string(114, 'd') + "/";
    const Case cases[] = {
        {"/usr/games/brisane", "/usr/games/chess.hlp"},
        {"brisane", "chess.hlp"},
        {"/brisane", "/chess.hlp"},
        {dir114 + "brisane", dir114 + "chess.hlp"},
        {dir115 + "b", dir115 + "chess.hlp"},
        {dir116 + "b", dir116 + "?"},
    };
    for (const Case& c : cases) {
        char buffer[128] = "";
        ASSERT_LT(c.module.size(), sizeof buffer);
        std::strcpy(buffer, c.module.c_str());
        brisane::HelpPathBesideModule(buffer);
        EXPECT_EQ(std::string(buffer), c.expected) << c.module;
    }
}
