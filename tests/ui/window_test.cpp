// The game window: start-up, what it shows, and its reference images.
#include <cstdlib>

#include "tests/ui/ui_fixture.h"
#include "ui/board.h"

using namespace brisane;

TEST_F(UiTest, WindowOpensAtItsSize) {
    HWND hwnd = OpenWindow();
    ASSERT_NE(hwnd, nullptr);
    RECT r;
    GetClientRect(hwnd, &r);
    EXPECT_EQ(r.right, BOARD_AREA_WIDTH + 50);
    if (const char* out = std::getenv("BRISANE_SHOT")) headless::WritePng(hwnd, out);
}
