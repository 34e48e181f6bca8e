// Whole games in the window, driven only by clicks and keys.
#include <array>

#include "tests/ui/ui_fixture.h"
#include "ui/board.h"

using namespace brisane;

namespace {

POINT Centre(int display_square) {
    const std::array<POINT, 4> q = SquareQuad(display_square % 8, display_square / 8);
    return POINT{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[2].y) / 2};
}

}  // namespace

class PlayTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        hwnd = OpenWindow();
        ASSERT_NE(hwnd, nullptr);
        engine->max_search_depth = 2;
    }
    void ClickSquare(int display_square) {
        const POINT p = Centre(display_square);
        headless::Click(hwnd, p.x, p.y);
    }
    HWND hwnd = nullptr;
};

TEST_F(PlayTest, TwoClicksMoveAndTheComputerAnswers) {
    ClickSquare(12);
    ClickSquare(28);
    Drain();
    EXPECT_EQ(engine->piece_on[28], PAWN);
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(ui.most_selections_nested, 1);
    if (const char* out = std::getenv("BRISANE_SHOT")) headless::WritePng(hwnd, out);
}
