// The README's picture of the game window: a few moves of an opening played by clicks on the
// headless backend (the computer answers from its book), then the window as the screen would
// show it, menu bar included, written as a PNG.
// Usage: brisane_screenshot OUTPUT.png
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/headless.h"
#include "platform/internal.h"
#include "ui/board.h"
#include "ui/chess_window.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace {

using namespace brisane;

// A clock the program moves on by hand: the user thinks a while before each move, and the same
// picture comes out every time (the book's choice is seeded from the clock too).
class SteppedDisplay : public WindowDisplay {
  public:
    int32_t now = 1000000;
    int32_t Now() override { return now; }
};

// The centre of a square given as "e2" (the board is not reversed: display square = board
// square, a1 at the front left).
POINT SquareCentre(const char* name) {
    const int column = name[0] - 'a', row = name[1] - '1';
    const std::array<POINT, 4> q = SquareQuad(column, row);
    return POINT{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[2].y) / 2};
}

void ClickSquare(HWND hwnd, const char* name) {
    const POINT p = SquareCentre(name);
    headless::Click(hwnd, p.x, p.y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brisane_screenshot OUTPUT.png\n");
        return 2;
    }
    if (!plat::FontsAvailable()) {
        std::fprintf(stderr, "brisane_screenshot: the fonts are missing (scripts/deps.sh)\n");
        return 1;
    }
    // Default colours, and nothing written into the user's settings.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / "brisane_screenshot_config";
    std::filesystem::create_directories(config);
    setenv("BRISANE_CONFIG_DIR", config.c_str(), 1);

    headless::Start();
    RegisterChessResources(headless::Instance());
    static Engine engine;
    SteppedDisplay display;
    HWND hwnd = OpenGame(headless::Instance(), nullptr, engine, display, SW_SHOW);
    if (!hwnd) {
        std::fprintf(stderr, "brisane_screenshot: the window did not open\n");
        return 1;
    }
    // Every user move is two clicks; the message loop runs until the program waits for the
    // next one (the computer has answered by then).
    constexpr const char* USER_MOVES[][2] = {{"e2", "e4"}, {"g1", "f3"}, {"f1", "c4"}};
    constexpr int32_t THINKING_SECONDS[] = {4, 9, 12};
    for (size_t i = 0; i < std::size(USER_MOVES); ++i) {
        display.now += THINKING_SECONDS[i];
        ClickSquare(hwnd, USER_MOVES[i][0]);
        ClickSquare(hwnd, USER_MOVES[i][1]);
        RunMessageLoop(hwnd);
    }
    const bool written = headless::WritePng(hwnd, argv[1]);
    std::printf("%s after %d plies: %s\n", argv[1], engine.game_count,
                written ? "written" : "NOT WRITTEN");
    DestroyWindow(hwnd);
    headless::Stop();
    std::filesystem::remove_all(config);
    return written && engine.game_count == 2 * static_cast<int>(std::size(USER_MOVES)) ? 0 : 1;
}
