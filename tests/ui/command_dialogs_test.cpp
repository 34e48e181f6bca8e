// What the commands show: the review of the game, the speed test, the hint, the About box, and
// the colours repainted as chosen and kept in chess.ini only at the end.
#include <regex>
#include <string>
#include <vector>

#include "tests/ui/fixtures/game_window.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/status.h"

using namespace brisane;
using dialog_test::End;
using dialog_test::Finish;
using dialog_test::ItemText;
using game_window::Active;
using game_window::MoveOf;
using game_window::Sq;
using uitest::AnswerNextBox;
using uitest::Box;

namespace {

class CommandDialogTest : public GameWindowTest {
  public:
    // AnswerNextBox adds each message box it answers here, with its text and caption. A test that
    // counts boxes has to clear it first.
    std::vector<Box> boxes;
};

TEST_F(CommandDialogTest, ReviewListsThreeMovesAsOneWhiteOneBlackTwoWhite) {
    Command(CMD_FORCE);  // the user enters all three moves
    ClickMove("e2", "e4");
    ClickMove("e7", "e5");
    ClickMove("g1", "f3");
    ASSERT_EQ(engine->game_count, 3);
    std::vector<std::string> lines;
    // The step is queued before the command is given, because the review dialog holds Command
    // until it ends. Queued afterwards, it would find no dialog left to read.
    headless::Then([&] {
        HWND list = GetDlgItem(Active(), 100);
        const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[128] = "";
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            // Twelve characters reach just to the end of the move: six for number and side, a tab,
            // a space and four for the squares. Whatever the line holds after them is not
            // compared.
            lines.push_back(std::string(text).substr(0, 12));
        }
        Finish(End::Enter);
    });
    Command(CMD_REVIEW);
    EXPECT_EQ(lines, (std::vector<std::string>{"   1-w\t e2e4", "   1-b\t e7e5", "   2-w\t g1f3"}));
    EXPECT_EQ(engine->game_count, 3);
}

TEST_F(CommandDialogTest, TestSpeedShowsBothRates) {
    std::string moves, captures;
    // Both texts are copied while the dialog is still open, since its items are gone once Finish
    // has ended it.
    headless::Then([&] {
        moves = ItemText(Active(), 100);
        captures = ItemText(Active(), 101);
        Finish(End::CloseBox);
    });
    Command(CMD_TEST_SPEED);
    // regex_match must cover the whole text, so anything before or after the two numbers fails.
    // Group 1 is the node count, group 2 the rate.
    const std::regex rate("Nodes= +([0-9]+), Nodes/Sec= +([0-9]+)");
    // The match holds iterators into the string searched, so moves and captures must outlive the
    // checks made on it.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(moves, m, rate)) << moves;
    EXPECT_EQ(m[1], "200000") << "White's 20 opening moves, 10000 times";
    // The rate depends on the machine, so it need only be above zero. For the captures it is not
    // checked at all, as no nodes were counted there.
    EXPECT_GT(std::stol(m[2]), 0) << "a test under a second still gives a rate";
    ASSERT_TRUE(std::regex_match(captures, m, rate)) << captures;
    EXPECT_EQ(m[1], "0") << "no capture in the opening position";
}

TEST_F(CommandDialogTest, HintNamesThePredictedReplyOrNothing) {
    struct Case {
        Move hint;
        const char* text;
    };
    // A hint_move of 0 stands for no prediction. The box must come all the same, with nothing
    // after "try ".
    for (const Case& c : {Case{MoveOf("e2e4"), "try e2e4"}, Case{0, "try "}}) {
        engine->hint_move = c.hint;
        boxes.clear();
        AnswerNextBox(&boxes);
        headless::ClickMenuBar(hwnd, 6);  // Hint stands on the bar itself
        Pump();
        // An assertion, not an expectation: without a box, reading boxes[0] below would go past
        // the end of the vector.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, "Chess");
    }
}

TEST_F(CommandDialogTest, AboutShowsOurCreditsAndTheBuildDate) {
    std::vector<std::string> lines;
    headless::Then([&] {
        lines.push_back(uitest::WindowText(Active()));
        // The ids follow the order of the expected lines, not their own: 114 is read before 113.
        // With the title in front, nine strings are compared.
        for (int id : {105, 106, 111, 112, 108, 114, 113, 109})
            lines.push_back(ItemText(Active(), id));
        Finish(End::Ok);
    });
    Command(CMD_ABOUT);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "Brisane 3.21 for Windows", "Brisane chess", "Sun Jun 16 19:41:00 1991",
            "Built with GCC and CMake", "on SDL2 and FreeType",
            "A chess program for the Linux desktop", "Search: alpha-beta with iterative deepening,",
            "aspiration windows, quiescence and a hash table.", "The Brisane developers."}));
}

// Colours --------------------------------------------------------------------------------------

constexpr int PINK_BUTTON = COLOR_BUTTON_FIRST + 5;
// Red and blue are equal in this colour, so the pixel value is the same number as the COLORREF,
// which keeps red in its low byte.
constexpr uint32_t PINK_PIXEL = 0xFF00FF;

struct ColorCase {
    UINT command;
    const char* what;
    int x, y;  // a client point that shows the colour (-1: the colour cannot be seen yet)
};

class ColorCommandTest : public CommandDialogTest {
  public:
    // The x averages all four corners, so a slanted square still gives its middle. The y uses
    // corners 0 and 2 alone, which is right only while one lies on the top edge and the other on
    // the bottom edge.
    POINT Centre(const char* square) {
        const std::array<POINT, 4> q = SquareQuad(Sq(square) % 8, Sq(square) / 8);
        return {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[2].y) / 2};
    }
    // Pink pixels in a child window's rectangle of the snapshot.
    int PinkIn(const plat::Framebuffer& fb, HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        // GetWindowRect answers in screen coordinates while ClientPixel reads client ones, so both
        // corners are converted. Right and bottom lie just outside the window, hence the loops
        // stop before them.
        POINT a{r.left, r.top}, b{r.right, r.bottom};
        ScreenToClient(hwnd, &a);
        ScreenToClient(hwnd, &b);
        int n = 0;
        for (int y = a.y; y < b.y; ++y)
            for (int x = a.x; x < b.x; ++x) n += ClientPixel(fb, x, y) == PINK_PIXEL;
        return n;
    }
    // Everything painted anew: what the command's repaint must already have shown.
    plat::Framebuffer Repainted() {
        // The status windows are invalidated on their own, besides the main window. The picture is
        // taken only after Pump has let the outstanding paint messages through.
        InvalidateRect(hwnd, nullptr, TRUE);
        InvalidateStatusWindows();
        UpdateWindow(hwnd);
        Pump();
        return Picture();
    }
};

TEST_F(ColorCommandTest, OkRepaintsTheWindowWithTheColourChosen) {
    // Both squares are empty in the opening position, so no piece covers the colour at their
    // centres.
    const POINT a3 = Centre("a3"), b3 = Centre("b3");
    const ColorCase cases[] = {
        {CMD_WINDOW_BACKGROUND, "background", 494, 200},
        {CMD_BLACK_SQUARES, "black squares (a3)", a3.x, a3.y},
        {CMD_WHITE_SQUARES, "white squares (b3)", b3.x, b3.y},
        {CMD_TEXT_COLOR, "text", -1, -1},
        // The placeholder piece figures are all outline: their colour shows only with the
        // drawn pieces, so only the repaint is compared.
        {CMD_BLACK_PIECES, "black pieces", -1, -1},
        {CMD_WHITE_PIECES, "white pieces", -1, -1},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults. Otherwise the pink of the case before would still be
        // in the first picture, and more than one colour would differ.
        Command(CMD_DEFAULT_COLORS);
        const plat::Framebuffer before = Picture();
        headless::Then([] {
            headless::ClickCenter(GetDlgItem(Active(), PINK_BUTTON));
            headless::ClickCenter(GetDlgItem(Active(), ID_COLOR_OK));
        });
        Command(c.command);
        const plat::Framebuffer after = Picture();
        if (c.x >= 0) {
            EXPECT_NE(ClientPixel(before, c.x, c.y), PINK_PIXEL);
            EXPECT_EQ(ClientPixel(after, c.x, c.y), PINK_PIXEL);
        }
        // No single point is sure to hit a letter, so pink is counted over the whole label: none
        // before, some after.
        if (c.command == CMD_TEXT_COLOR) {
            EXPECT_EQ(PinkIn(before, ui.turn_label), 0);
            EXPECT_GT(PinkIn(after, ui.turn_label), 0) << "the status lines";
        }
        // The picture in after was taken before this full repaint, so any area the command failed
        // to refresh shows up as a difference.
        EXPECT_TRUE(after.pixels == Repainted().pixels) << "the command left old colours behind";
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(ColorCommandTest, DefaultColorsRestoreAndAreWrittenOnlyWhenTheWindowCloses) {
    const plat::Framebuffer defaults = Picture();
    ui.background_color = ui.black_square_color = ui.text_color = 0x00FF00FF;
    // The fields were set without a command, so they must be painted first. Otherwise the window
    // would still show the defaults, and the comparison below would pass even if the command
    // repainted nothing.
    Repainted();
    Command(CMD_DEFAULT_COLORS);
    EXPECT_EQ(ui.background_color, DEFAULT_BACKGROUND_COLOR);
    EXPECT_EQ(ui.black_square_color, DEFAULT_BLACK_SQUARE_COLOR);
    EXPECT_EQ(ui.text_color, DEFAULT_TEXT_COLOR);
    EXPECT_TRUE(Picture().pixels == defaults.pixels);
    // Neither the changed fields nor the command may have written the file yet; it is looked for
    // again once Exit has destroyed the window.
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
    Command(CMD_EXIT);
    EXPECT_FALSE(IsWindow(hwnd));
    const std::string ini = game_window::ReadFile(IniPath());
    EXPECT_NE(ini.find("00408080"), std::string::npos) << ini;
}

}  // namespace
