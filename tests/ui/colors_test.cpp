// The six colours: chess.ini read and written, value by value; the palette; the colour dialog
// driven by clicks and keys.
#include "ui/colors.h"

#include <fstream>
#include <sstream>

#include "tests/ui/ui_fixture.h"

namespace {

using brisane::ui;

class ColorsTest : public UiTest {
  protected:
    void WriteIni(const std::string& text) const {
        // Binary mode keeps line ends as written, so the tests can compare the file byte for byte.
        // Opening it this way also empties any earlier content.
        std::ofstream out(IniPath(), std::ios::binary);
        out << text;
    }
    std::string ReadIni() const {
        // A file that cannot be opened gives an empty string, which fails the comparison in the
        // test instead of stopping it.
        std::ifstream in(IniPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The six colours in file order.
    static std::array<COLORREF, 6> Colors() {
        // The order must stay that of DEFAULTS, since whole arrays are compared. The values are
        // copied, so a result kept from before a call can be held against a later one.
        return {ui.background_color,  ui.black_square_color, ui.white_square_color,
                ui.black_piece_color, ui.white_piece_color,  ui.text_color};
    }
    static constexpr std::array<COLORREF, 6> DEFAULTS = {
        brisane::DEFAULT_BACKGROUND_COLOR,   brisane::DEFAULT_BLACK_SQUARE_COLOR,
        brisane::DEFAULT_WHITE_SQUARE_COLOR, brisane::DEFAULT_BLACK_PIECE_COLOR,
        brisane::DEFAULT_WHITE_PIECE_COLOR,  brisane::DEFAULT_TEXT_COLOR};
};

// Values are COLORREFs in eight hex digits with red in the lowest byte, so 000000FF is red and
// 00408080 has 80 for red, 80 for green and 40 for blue.
constexpr const char* DEFAULT_FILE =
    "[Chess]\n"
    "BackGround=00408080\n"
    "BlackSquare=00008000\n"
    "WhiteSquare=00C0C0C0\n"
    "BlackPiece=000000FF\n"
    "WhitePiece=00FFFFFF\n"
    "Text=00000000\n";

// chess.ini ------------------------------------------------------------------------------------

TEST_F(ColorsTest, FirstRunUsesDefaultsAndWritesThemAsTheFile) {
    // A value that differs from the default shows that ReadColors really sets the colour when
    // there is no file, and does not just leave it alone.
    ui.text_color = 0x123456;
    brisane::ReadColors("Chess");
    EXPECT_EQ(Colors(), DEFAULTS);
    brisane::WriteColors("Chess");
    EXPECT_EQ(ReadIni(), DEFAULT_FILE);
}

// How one value of the file reads, shown on the background (default 0x00408080).
struct ValueCase {
    const char* what;
    const char* line;  // the key's line, or nullptr for no such key
    COLORREF want;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.what;
}

class ColorValueTest : public ColorsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ColorValueTest, ReadsAsTheRulesSay) {
    const ValueCase& c = GetParam();
    // A second, valid key stands in front of the line under test. It has to come out as 000000FF
    // in every case, so a value that cannot be read must not disturb its neighbours.
    std::string file = "[Chess]\nText=000000FF\n";
    if (c.line) file += std::string(c.line) + "\n";
    WriteIni(file);
    brisane::ReadColors("Chess");
    EXPECT_EQ(ui.background_color, c.want) << c.what;
    EXPECT_EQ(ui.text_color, 0x000000FFu) << "the other keys are read as ever";
}

// Expected wherever the value is missing or holds no readable number: the colour falls back to its
// default.
constexpr COLORREF KEEP = brisane::DEFAULT_BACKGROUND_COLOR;

// A value is read as hex up to the first character that does not fit, within eight characters, and
// the low 24 bits are kept. "default" gives DEFA because u ends the digits; only the exact
// spelling "Default" is the keyword. "+123456789" is cut to "+1234567", and 0x1234567 keeps
// 0x234567. "-0x80" negates to 0xFFFFFF80 and keeps 0xFFFF80. In "0x00FF00FF" the prefix takes two
// of the eight places, leaving 00FF00.
INSTANTIATE_TEST_SUITE_P(
    Values, ColorValueTest,
    ::testing::Values(
        ValueCase{"missing key", nullptr, KEEP},
        ValueCase{"the keyword", "BackGround=Default", KEEP},
        ValueCase{"keyword in lower case is hex", "BackGround=default", 0x0000DEFA},
        ValueCase{"keyword in capitals is hex", "BackGround=DEFAULT", 0x0000DEFA},
        ValueCase{"two digits", "BackGround=FF", 0x000000FF},
        ValueCase{"eight digits", "BackGround=00C0FFEE", 0x00C0FFEE},
        ValueCase{"lower-case digits", "BackGround=00c0ffee", 0x00C0FFEE},
        ValueCase{"ten digits are cut to eight", "BackGround=0000FF00FF", 0x0000FF00},
        ValueCase{"no digit at the start", "BackGround=none", KEEP},
        ValueCase{"empty value", "BackGround=", KEEP},
        ValueCase{"digits end at the first other character", "BackGround=12G4", 0x00000012},
        // What the format "%08lX" reads: blanks, a sign, a 0x prefix, eight characters after
        // the blanks.
        ValueCase{"a 0x prefix", "BackGround=0x00FF00", 0x0000FF00},
        ValueCase{"a 0X prefix", "BackGround=0X80", 0x00000080},
        ValueCase{"the prefix counts in the eight", "BackGround=0x00FF00FF", 0x0000FF00},
        ValueCase{"a plus sign", "BackGround=+FF", 0x000000FF},
        ValueCase{"a minus sign negates, the low 24 bits stay", "BackGround=-1", 0x00FFFFFF},
        ValueCase{"a sign and a prefix", "BackGround=-0x80", 0x00FFFF80},
        ValueCase{"the sign counts in the eight", "BackGround=+123456789", 0x00234567},
        ValueCase{"blanks the file keeps before the value", "BackGround=\f\v80", 0x00000080},
        ValueCase{"a sign alone", "BackGround=-", KEEP},
        ValueCase{"two signs", "BackGround=+-1", KEEP},
        ValueCase{"a prefix with no digit reads as zero", "BackGround=0xG", 0x00000000},
        ValueCase{"above 24 bits keeps the low 24", "BackGround=FF123456", 0x00123456},
        ValueCase{"over-long value", "BackGround=00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF",
                  0x00FF00FF},
        ValueCase{"key in other case", "background=00000080", 0x00000080},
        ValueCase{"later duplicate is ignored", "BackGround=00000080\nBackGround=00FF0000",
                  0x00000080}));

// Every key has a different value, so two keys swapped in reading would show at once. A swap made
// alike in reading and writing would pass the file comparison, which is why the colours are
// checked in between.
TEST_F(ColorsTest, EachKeyReadsItsOwnColourAndWritesItBack) {
    const std::string file =
        "[Chess]\n"
        "BackGround=00000001\n"
        "BlackSquare=00000002\n"
        "WhiteSquare=00000003\n"
        "BlackPiece=00000004\n"
        "WhitePiece=00000005\n"
        "Text=00ABCDEF\n";
    WriteIni(file);
    brisane::ReadColors("Chess");
    EXPECT_EQ(Colors(), (std::array<COLORREF, 6>{1, 2, 3, 4, 5, 0x00ABCDEF}));
    brisane::WriteColors("Chess");
    EXPECT_EQ(ReadIni(), file);
}

TEST_F(ColorsTest, DamagedFileGivesDefaultsForWhatItCannotReadAndKeepsTheRest) {
    // Only lines inside [Chess] count, so the Text of [Other] is passed over. An unreadable value
    // (zz), a line without an equals sign and a line without a key each cost nothing but
    // themselves.
    WriteIni(
        "; chosen by hand\n"
        "garbage without equals\n"
        "[Other]\n"
        "Text=00FFFFFF\n"
        "[Chess]\n"
        "BackGround=zz\n"
        "nonsense\n"
        "BlackPiece=00800000\n"
        "=no key\n");
    brisane::ReadColors("Chess");
    EXPECT_EQ(ui.background_color, brisane::DEFAULT_BACKGROUND_COLOR);
    EXPECT_EQ(ui.black_piece_color, 0x00800000u);
    EXPECT_EQ(ui.text_color, brisane::DEFAULT_TEXT_COLOR) << "another section's key";
    brisane::WriteColors("Chess");
    // Writing keeps the comment, the other section and the lines it cannot parse. Keys already
    // there are rewritten in place, so BackGround=zz becomes the default's digits, and the four
    // missing keys go in after BlackPiece, ahead of the line with no key.
    EXPECT_EQ(ReadIni(),
              "; chosen by hand\n"
              "garbage without equals\n"
              "[Other]\n"
              "Text=00FFFFFF\n"
              "[Chess]\n"
              "BackGround=00408080\n"
              "nonsense\n"
              "BlackPiece=00800000\n"
              "BlackSquare=00008000\n"
              "WhiteSquare=00C0C0C0\n"
              "WhitePiece=00FFFFFF\n"
              "Text=00000000\n"
              "=no key\n");
}

TEST_F(ColorsTest, MissingSectionGivesDefaultsAndIsAddedOnWrite) {
    WriteIni("[Other]\nBackGround=00FF0000\n");
    brisane::ReadColors("Chess");
    EXPECT_EQ(Colors(), DEFAULTS);
    brisane::WriteColors("Chess");
    // The new section is appended after a blank line, and the BackGround of [Other] stays as it
    // was although the key has the same name.
    EXPECT_EQ(ReadIni(), std::string("[Other]\nBackGround=00FF0000\n\n") + DEFAULT_FILE);
}

// A configuration directory that cannot hold the file: the colours stay usable and nothing
// stops.
struct UnusableDirCase {
    const char* what;
    const char* blocker;  // made as a regular file (or a directory with a trailing '/')
    const char* config;   // the configuration directory, under the test's own
};

class UnusableDirTest : public ColorsTest, public ::testing::WithParamInterface<UnusableDirCase> {};

TEST_P(UnusableDirTest, ReadGivesDefaultsAndWriteFailsQuietly) {
    const UnusableDirCase& c = GetParam();
    const std::string blocker = (config_dir / c.blocker).string();
    // In the first case a regular file stands where a parent directory is needed, so file/sub
    // cannot be created. In the second the directory exists, but chess.ini in it is itself a
    // directory and can be neither read nor replaced as a file.
    if (blocker.back() == '/')
        std::filesystem::create_directories(blocker);
    else
        std::ofstream(blocker) << "x";
    const std::string dir = (config_dir / c.config).string();
    // Replaces the configuration directory for the calls below, and must come before them.
    setenv("BRISANE_CONFIG_DIR", dir.c_str(), 1);
    ui.text_color = 0x123456;
    brisane::ReadColors("Chess");
    EXPECT_EQ(Colors(), DEFAULTS) << c.what;
    // A colour other than the default shows that a failed write leaves the colours in memory
    // alone.
    ui.text_color = 0x0000FF;
    brisane::WriteColors("Chess");
    EXPECT_EQ(ui.text_color, 0x0000FFu);
    // The second case is the telling one: its directory can take a chess.ini.new, but that file
    // cannot take the place of a directory named chess.ini, so it must not be left lying there.
    EXPECT_FALSE(std::filesystem::exists(dir + "/chess.ini.new")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Dirs, UnusableDirTest,
    ::testing::Values(UnusableDirCase{"the directory's place holds a file", "file", "file/sub"},
                      UnusableDirCase{"chess.ini is a directory", "dir/chess.ini/", "dir"}));

// The palette ----------------------------------------------------------------------------------

struct PaletteEntry {
    // The same number is the control id of the colour's button in the dialog.
    int id;
    const char* caption;
    COLORREF color;
};

// No two entries share a colour; otherwise the way back from colour to button could not give each
// id again. As COLORREFs hold red in the low byte, Blue is 0x00FF0000 and Red 0x000000FF.
constexpr std::array<PaletteEntry, 16> PALETTE = {{
    {100, "Black", 0x00000000},
    {101, "Blue", 0x00FF0000},
    {102, "Green", 0x0000FF00},
    {103, "Cyan", 0x00FFFF80},
    {104, "Red", 0x000000FF},
    {105, "Pink", 0x00FF00FF},
    {106, "Yellow", 0x0000FFFF},
    {107, "Pale Gray", 0x00C0C0C0},
    {108, "Dark Gray", 0x007F7F7F},
    {109, "Dark Blue", 0x00800000},
    {110, "Dark Green", 0x00008000},
    {111, "Dark Cyan", 0x00FFFF00},
    {112, "Dark Red", 0x00000080},
    {113, "Dark Pink", 0x008000FF},
    {114, "Brown", 0x00408080},
    {115, "White", 0x00FFFFFF},
}};

TEST(Palette, ButtonsAndColoursMatchBothWays) {
    for (const PaletteEntry& p : PALETTE) {
        EXPECT_EQ(brisane::ButtonToColor(p.id), p.color) << p.caption;
        EXPECT_EQ(brisane::ColorToButton(p.color), p.id) << p.caption;
    }
}

TEST(Palette, EveryDefaultIsInThePalette) {
    // A colour outside the palette maps to button 115 and comes back as white, so only a colour
    // that is in the palette survives the round trip.
    for (COLORREF d : {brisane::DEFAULT_BACKGROUND_COLOR, brisane::DEFAULT_BLACK_SQUARE_COLOR,
                       brisane::DEFAULT_WHITE_SQUARE_COLOR, brisane::DEFAULT_BLACK_PIECE_COLOR,
                       brisane::DEFAULT_WHITE_PIECE_COLOR, brisane::DEFAULT_TEXT_COLOR})
        EXPECT_EQ(brisane::ButtonToColor(brisane::ColorToButton(d)), d);
}

TEST(Palette, OutsideThePaletteIsWhite) {
    EXPECT_EQ(brisane::ColorToButton(0x00123456), 115);
    // Without its top byte this value would be black, button 100; getting 115 shows that all 32
    // bits are compared.
    EXPECT_EQ(brisane::ColorToButton(0x01000000), 115) << "the top byte counts";
    // 99 and 116 are the ids right next to the palette's range of 100 to 115.
    EXPECT_EQ(brisane::ButtonToColor(99), 0x00FFFFFFu);
    EXPECT_EQ(brisane::ButtonToColor(116), 0x00FFFFFFu);
}

// The dialog -----------------------------------------------------------------------------------

// Texts and state of the open colour dialog.
std::string ItemText(HWND dialog, int id) {
    // The text starts out empty and holds at most 63 characters; a longer one is cut.
    char text[64] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}
// Returns the id of the one checked button, 0 if none is checked and -1 if several are. Once the
// result is -1 it stays so, because -1 counts as true in the test for a further button.
int CheckedButton(HWND dialog) {
    int checked = 0;
    for (int id = 100; id <= 115; ++id)
        if (IsDlgButtonChecked(dialog, id)) checked = checked ? -1 : id;  // -1: more than one
    return checked;
}

struct CommandCase {
    LPARAM command;
    const char* title;
    // A pointer to member lets one test body read and set whichever colour the command is for.
    COLORREF brisane::UiState::*target;
    int preselected;  // with the default colours
};

class ColorDialogTest : public ColorsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ColorDialogTest, ShowsTitleAndCurrentColourAndOkSetsTheChoice) {
    const CommandCase& c = GetParam();
    // The preselected buttons in the cases hold only for the default colours.
    brisane::SetDefaultColors();
    const COLORREF old_value = ui.*c.target;
    // The dialog is modal and RunColorDialog returns only once it is closed, so what the user does
    // is queued beforehand. Capturing by reference works because the steps run during that call,
    // while the locals are still alive.
    headless::Then([&] {
        HWND d = GetActiveWindow();
        EXPECT_EQ(ItemText(d, 200), c.title);
        EXPECT_EQ(CheckedButton(d), c.preselected);
        headless::ClickCenter(GetDlgItem(d, 104));  // Red
    });
    // A step of its own, so that the click on Red has been handled before the buttons are looked
    // at again.
    headless::Then([&] {
        HWND d = GetActiveWindow();
        EXPECT_EQ(CheckedButton(d), 104);
        EXPECT_EQ(ui.*c.target, old_value) << "nothing changes before OK";
        headless::ClickCenter(GetDlgItem(d, 201));
    });
    const auto before = Colors();
    // The result is 1 after OK and 0 after any of the ways to cancel tested below.
    EXPECT_EQ(brisane::RunColorDialog(nullptr, headless::Instance(), static_cast<int>(c.command)),
              1);
    EXPECT_EQ(ui.*c.target, 0x000000FFu);
    // The checks inside the steps count only if the steps ran; one still waiting would mean that
    // its checks were skipped.
    EXPECT_EQ(headless::PendingSteps(), 0);
    // With the target put back, all six colours must equal the earlier copy, which covers the five
    // that the command has no business with.
    ui.*c.target = old_value;
    EXPECT_EQ(Colors(), before) << "only the target changes";
}

// The last two rows are commands that name no colour and fall back to the background. 0x1012D is
// 0x10000 + 301: cut to 16 bits it would open the black square's dialog, so the row shows that the
// whole value is compared.
INSTANTIATE_TEST_SUITE_P(
    Commands, ColorDialogTest,
    ::testing::Values(
        CommandCase{300, "Window background color", &brisane::UiState::background_color, 114},
        CommandCase{301, "Black square color", &brisane::UiState::black_square_color, 110},
        CommandCase{302, "White square color", &brisane::UiState::white_square_color, 107},
        CommandCase{303, "Black piece color", &brisane::UiState::black_piece_color, 104},
        CommandCase{304, "White piece color", &brisane::UiState::white_piece_color, 115},
        CommandCase{307, "Text color", &brisane::UiState::text_color, 100},
        CommandCase{305, "Window background color", &brisane::UiState::background_color, 114},
        CommandCase{0x1012D, "Window background color", &brisane::UiState::background_color, 114}));

TEST_F(ColorsTest, DialogButtonsCarryThePaletteCaptions) {
    headless::Then([] {
        HWND d = GetActiveWindow();
        for (const PaletteEntry& p : PALETTE) EXPECT_EQ(ItemText(d, p.id), p.caption);
        EXPECT_EQ(ItemText(d, 201), "OK");
        EXPECT_EQ(ItemText(d, 202), "Cancel");
        // The step has to close the dialog itself, or RunColorDialog would not return.
        headless::ClickCenter(GetDlgItem(d, 202));
    });
    EXPECT_EQ(brisane::RunColorDialog(nullptr, headless::Instance(), 307), 0);
}

// Every way out but OK leaves the colour as it was, even after another button was chosen.
enum class Leave { CancelButton, Escape, CloseBox };

class ColorDialogCancelTest : public ColorsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(ColorDialogCancelTest, ChangesNothing) {
    ui.text_color = 0x00123456;  // set by hand in the file: not in the palette
    headless::Then([] {
        HWND d = GetActiveWindow();
        EXPECT_EQ(CheckedButton(d), 115) << "a colour outside the palette preselects White";
        // Choosing Green first makes the test mean something: there is now a pending choice that
        // leaving must throw away.
        headless::ClickCenter(GetDlgItem(d, 102));
    });
    headless::Then([] {
        HWND d = GetActiveWindow();
        // GetParam is a static member, so the lambda can call it without capturing the test.
        switch (GetParam()) {
            case Leave::CancelButton:
                headless::ClickCenter(GetDlgItem(d, 202));
                break;
            case Leave::Escape:
                // The dialog manager reports Escape as IDCANCEL, not as the Cancel button's id
                // 202, so this is a separate path from the click.
                headless::Key(VK_ESCAPE);
                break;
            case Leave::CloseBox:
                headless::CloseWindow(d);
                break;
        }
    });
    EXPECT_EQ(brisane::RunColorDialog(nullptr, headless::Instance(), 307), 0);
    // The exact value must survive. Writing back the preselected White would lose a colour that
    // the palette does not have.
    EXPECT_EQ(ui.text_color, 0x00123456u);
    EXPECT_EQ(headless::PendingSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ColorDialogCancelTest,
                         ::testing::Values(Leave::CancelButton, Leave::Escape, Leave::CloseBox));

TEST_F(ColorsTest, DialogEnterKeyIsOk) {
    brisane::SetDefaultColors();
    headless::Then([] {
        // The arrow key acts on the control with the focus, so this also needs the focus to start
        // on the checked button.
        headless::Key(VK_DOWN);  // from Black, the first button, to Blue
        headless::Key(VK_RETURN);
    });
    EXPECT_EQ(brisane::RunColorDialog(nullptr, headless::Instance(), 307), 1);
    EXPECT_EQ(ui.text_color, 0x00FF0000u);
}

TEST_F(ColorsTest, DialogForTextColorGolden) {
    // The picture depends on which button is checked, so the text colour must be the default,
    // Black, before the dialog opens.
    brisane::SetDefaultColors();
    headless::Then([] {
        HWND d = GetActiveWindow();
        ExpectMatchesGolden(d, "color_dialog_text");
        // With the variable set, the dialog is also saved as a picture in the current directory
        // for looking at; the outcome of the test does not depend on it.
        if (std::getenv("BRISANE_UI_SHOW")) headless::WritePng(d, "color_dialog_text.png");
        headless::ClickCenter(GetDlgItem(d, 202));
    });
    EXPECT_EQ(brisane::RunColorDialog(nullptr, headless::Instance(), 307), 0);
    uitest::ExpectNoStepLeft();
}

}  // namespace
