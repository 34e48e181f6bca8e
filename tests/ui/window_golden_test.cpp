// Reference images of the whole game window: start-up, reversed, without coordinates, a middle
// game with every piece kind of both colours, and colours read from a chess.ini; the background
// a chess.ini names, pixel by pixel.
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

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

// The background colour of chess.ini fills the window around the board: the value written as the
// format "%08lX" reads it with a 0x prefix, and the default file's value.
struct BackgroundCase {
    const char* value;
    uint32_t pixel;  // as the framebuffer holds it, 0xRRGGBB
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.value;
}

class BackgroundFromSettings : public WindowGolden,
                               public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundFromSettings, FillsTheWindowAroundTheBoard) {
    const BackgroundCase& c = GetParam();
    std::ofstream(IniPath()) << "[Chess]\nBackGround=" << c.value << "\n";
    HWND hwnd = Open();
    const plat::Framebuffer fb = headless::Snapshot(hwnd);
    if (const char* dir = std::getenv("BRISANE_UI_SHOW"))
        headless::WritePng(hwnd, std::string(dir) + "/background_" + c.value + ".png");
    // The picture holds the menu bar and the client area: the client starts below the bar.
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    RECT frame, client;
    GetWindowRect(hwnd, &frame);
    GetClientRect(hwnd, &client);
    const int top =
        origin.y - frame.top - GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION);
    ASSERT_EQ(fb.width, client.right);
    ASSERT_EQ(fb.height, top + client.bottom);
    // Client points beside and behind the board, and beside the status line's texts.
    const POINT points[] = {{2, 2},
                            {client.right - 3, 2},
                            {client.right - 3, 200},
                            {client.right - 3, client.bottom - 3}};
    for (const POINT& p : points) {
        const size_t i = static_cast<size_t>(top + p.y) * static_cast<size_t>(fb.width) +
                         static_cast<size_t>(p.x);
        EXPECT_EQ(fb.pixels[i] & 0xFFFFFF, c.pixel) << "at client point " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, BackgroundFromSettings,
                         ::testing::Values(BackgroundCase{"0x00FF00", 0x00FF00},
                                           BackgroundCase{"00408080", 0x808040}));

// The reference images are rewritten only when BRISANE_UPDATE_GOLDEN is exactly 1 (the update
// targets set it so); unset or set to anything else, the window is compared and a difference
// fails, the reference untouched.
TEST_F(WindowGolden, ReferenceRewrittenOnlyWhenTheUpdateVariableIsOne) {
    HWND hwnd = Open();
    const std::filesystem::path dir = config_dir / "references";
    const std::string reference = (dir / "window.png").string();
    std::filesystem::create_directories(dir);
    plat::Framebuffer changed = headless::Snapshot(hwnd);
    changed.pixels[0] ^= 0xFFFFFF;
    const char* saved = std::getenv("BRISANE_UPDATE_GOLDEN");
    const std::optional<std::string> before =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const char* value :
         {static_cast<const char*>(nullptr), "", "0", "yes", "true", " 1", "11"}) {
        SCOPED_TRACE(value ? std::string("\"") + value + "\"" : std::string("unset"));
        ASSERT_TRUE(plat::WritePng(reference, changed));
        if (value)
            setenv("BRISANE_UPDATE_GOLDEN", value, 1);
        else
            unsetenv("BRISANE_UPDATE_GOLDEN");
        EXPECT_NONFATAL_FAILURE(
            brisane::testing::ExpectWindowMatchesGolden(hwnd, dir.string(), "window", "none"),
            "pixels differ");
        plat::Framebuffer kept;
        ASSERT_TRUE(plat::ReadPng(reference, &kept));
        EXPECT_TRUE(kept.pixels == changed.pixels) << "the reference was rewritten";
        std::filesystem::remove("window.actual.png");
    }
    setenv("BRISANE_UPDATE_GOLDEN", "1", 1);
    brisane::testing::ExpectWindowMatchesGolden(hwnd, dir.string(), "window", "none");
    unsetenv("BRISANE_UPDATE_GOLDEN");
    brisane::testing::ExpectWindowMatchesGolden(hwnd, dir.string(), "window", "none");
    if (before)
        setenv("BRISANE_UPDATE_GOLDEN", before->c_str(), 1);
    else
        unsetenv("BRISANE_UPDATE_GOLDEN");
}
