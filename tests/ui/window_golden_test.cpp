// Reference images of the whole game window: start-up, reversed, without coordinates, a middle
// game with every piece kind of both colours, and colours read from a chess.ini.
#include <fstream>

#include "mechanics/fen.h"
#include "tests/ui/ui_fixture.h"
#include "ui/board.h"

using namespace brisane;

class WindowGolden : public UiTest {
  protected:
    HWND Open() {
        HWND hwnd = OpenWindow();
        EXPECT_NE(hwnd, nullptr);
        return hwnd;
    }
    void Show(HWND hwnd, const char* fen) {
        ASSERT_TRUE(SetPositionFromFen(*engine, fen).ok) << fen;
        UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
        Drain();
    }
};

TEST_F(WindowGolden, GoldenStartUp) {
    HWND hwnd = Open();
    ExpectMatchesGolden(hwnd, "window_start");
}

TEST_F(WindowGolden, GoldenReversed) {
    HWND hwnd = Open();
    engine->reverse_board = 1;
    UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
    Drain();
    ExpectMatchesGolden(hwnd, "window_reversed");
}

TEST_F(WindowGolden, GoldenCoordinatesOff) {
    HWND hwnd = Open();
    ui.show_coordinates = 0;
    UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
    Drain();
    ExpectMatchesGolden(hwnd, "window_no_coordinates");
}

TEST_F(WindowGolden, GoldenMiddleGame) {
    HWND hwnd = Open();
    Show(hwnd, "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 2 8");
    ExpectMatchesGolden(hwnd, "window_middle_game");
}

TEST_F(WindowGolden, GoldenColorsFromSettingsFile) {
    {
        std::ofstream ini(IniPath());
        ini << "[Chess]\nBackGround=00203040\nBlackSquare=00405060\nWhiteSquare=00B0D0E0\n"
               "BlackPiece=00000000\nWhitePiece=00F0F8FF\nText=00FFFFFF\n";
    }
    HWND hwnd = Open();
    EXPECT_EQ(ui.background_color, 0x00203040u);
    ExpectMatchesGolden(hwnd, "window_custom_colors");
}
