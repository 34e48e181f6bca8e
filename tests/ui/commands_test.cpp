// Every menu command in the game window: what it changes of the engine and the window, and
// nothing else, starting from a game of two moves; and the dialogs the commands open changing
// nothing when they end without OK.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/fixtures/game_window.h"
#include "ui/colors.h"
#include "ui/dialogs.h"

using namespace brisane;
using dialog_test::End;
using dialog_test::Finish;
using dialog_test::ItemText;
using game_window::Active;

namespace {

// One letter a square, rank by rank, with dots for the 32 empty ones. Cases that must end in the
// opening position compare the whole string.
constexpr const char* START_BOARD =
    "RNBQKBNRPPPPPPPP................................pppppppprnbqkbnr";
constexpr const char* USING_HELP_TEXT =
    "Help shows the file chess.hlp in a window of its own: scroll it with the arrow keys, Page "
    "Up and Page Down, and close it with its close box. F1 opens it from the game at any time.";
// Both markers are compared as text in the table's test, so no captured value may be spelt like
// them.
constexpr const char* CHANGED = "<changed>";  // any value but the one before
constexpr const char* ANY = "<any>";          // not looked at (the computer's choice)

// What steps saw of the dialogs and boxes a command opened.
std::string seen;
// Kept outside the fixture because AnswerBox is a plain function and has no fixture to reach it
// through.
std::vector<uitest::Box> boxes;

using State = std::map<std::string, std::string>;

// Gives six hex digits with leading zeros. WithPink relies on that fixed width. A COLORREF keeps
// red in the low byte, so the digits read blue, green, red.
std::string ColorText(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
    return text;
}

std::string Colors() {
    std::string s;
    // The order here is the index WithPink takes: 0 background, 1 black squares, 2 white squares,
    // 3 black pieces, 4 white pieces, 5 text. DEFAULT_COLORS must list them the same way.
    for (COLORREF c : {ui.background_color, ui.black_square_color, ui.white_square_color,
                       ui.black_piece_color, ui.white_piece_color, ui.text_color}) {
        s += (s.empty() ? "" : " ");
        s += ColorText(c);
    }
    return s;
}

// This must stay above COMMANDS: namespace variables in one source file are initialised in the
// order they are defined, and the table calls WithPink, which reads this string, while it is being
// built.
const std::string DEFAULT_COLORS =
    ColorText(DEFAULT_BACKGROUND_COLOR) + " " + ColorText(DEFAULT_BLACK_SQUARE_COLOR) + " " +
    ColorText(DEFAULT_WHITE_SQUARE_COLOR) + " " + ColorText(DEFAULT_BLACK_PIECE_COLOR) + " " +
    ColorText(DEFAULT_WHITE_PIECE_COLOR) + " " + ColorText(DEFAULT_TEXT_COLOR);

// A colour command's dialog: notes the button checked at first, chooses Pink and OK.
constexpr int PINK_BUTTON = COLOR_BUTTON_FIRST + 5;
constexpr COLORREF PINK = 0x00FF00FF;
void ChoosePink() {
    headless::Then([] {
        // Every checked button is noted. Two checked at once would add two entries, and none would
        // add nothing, so either differs from the single one a case expects.
        for (int id = COLOR_BUTTON_FIRST; id <= COLOR_BUTTON_LAST; ++id)
            if (IsDlgButtonChecked(Active(), id)) seen += "checked " + std::to_string(id);
        headless::ClickCenter(GetDlgItem(Active(), PINK_BUTTON));
        headless::ClickCenter(GetDlgItem(Active(), ID_COLOR_OK));
    });
}
std::string WithPink(int index) {
    std::string s = DEFAULT_COLORS;
    // Six digits and a space make seven characters a colour: index 2 starts at character 14, and
    // six characters are replaced.
    s.replace(static_cast<size_t>(index) * 7, 6, ColorText(PINK));
    return s;
}

// The number entry: notes its prompt, types the value and presses OK.
void TypeNumber(const char* value) {
    // Only the pointer is captured, so the value must outlive this call. The table passes string
    // literals, which last as long as the program.
    headless::Then([value] {
        seen += ItemText(Active(), 17);
        headless::Type(value);
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
}

// A file dialog: notes the name it offers, then ends it the given way.
void FileDialog(End how) {
    // The offered name is read before the dialog ends, so a cancelled dialog leaves its note as
    // well.
    headless::Then([how] {
        seen += ItemText(Active(), 16);
        Finish(how);
    });
}

void AnswerBox() {
    // The callback reads boxes.back(), so it counts on the box having been stored before it runs.
    uitest::AnswerNextBox(&boxes, [] { seen += boxes.back().caption + ": " + boxes.back().text; });
}

// Needed by the function pointers in CommandCase, which is defined before the class itself.
class CommandState;

using Changes = std::vector<std::pair<std::string, std::string>>;

// One row of the command table. A row starts with Cmd and is filled in by chained calls, and
// whatever is not set keeps the default here: the command is posted as a message, from the usual
// state, with no dialog to answer and no change expected.
struct CommandCase {
    const char* name = "";
    UINT id = 0;
    // How the command is given: a WM_COMMAND as the menu posts it, clicks on the menu bar and
    // on an item of its popup (item -1: the bar item itself), or a key.
    enum Via { MESSAGE, MENU, KEY } via = MESSAGE;
    int bar = -1, item = -1;
    int key = 0;
    bool alt = false;
    void (*prepare)(CommandState&) = nullptr;  // the state before, when it is not the usual one
    void (*answer)() = nullptr;                // steps for the dialogs and boxes it opens
    // Each key must be one that Capture writes. The test walks the captured keys and looks them up
    // here, so a misspelt key is passed over without a failure.
    Changes changes;                           // what differs afterwards
    // Takes the place of the pump as well as the delivery, so the function must process the
    // messages itself.
    void (*drive)(CommandState&) = nullptr;    // instead of the usual delivery

    // Returns the object itself so that calls can be chained. On the temporary from Cmd that
    // reference is good until the end of the full expression, by which time the table has its
    // copy.
    CommandCase& Menu(int bar_index, int item_index) {
        via = MENU;
        bar = bar_index;
        item = item_index;
        return *this;
    }
    // Unlike Menu, a key row does not use the id for delivery. The id then only tells the test
    // which command the key stands for.
    CommandCase& Key(int vk, bool with_alt = false) {
        via = KEY;
        key = vk;
        alt = with_alt;
        return *this;
    }
    CommandCase& Before(void (*f)(CommandState&)) {
        prepare = f;
        return *this;
    }
    CommandCase& Answer(void (*f)()) {
        answer = f;
        return *this;
    }
    CommandCase& Drive(void (*f)(CommandState&)) {
        drive = f;
        return *this;
    }
    // Replaces the whole list, so a row should call it once with everything that differs.
    CommandCase& Change(Changes c) {
        changes = std::move(c);
        return *this;
    }
};

CommandCase Cmd(const char* name, UINT id) {
    CommandCase c;
    c.name = name;
    c.id = id;
    return c;
}

// The game after the user's e2e4 and the computer's reply, and the state commands change.
class CommandState : public GameWindowTest {
  public:
    void SetUp() override {
        GameWindowTest::SetUp();
        // Both are global, so they still hold what the case before put there.
        seen.clear();
        boxes.clear();
        InstallHelpFile();
        ClickMove("e2", "e4");  // and the computer's reply from the book
        // Each expected change is counted from these two moves: a row that ends at 3 made one more
        // move, and one that ends at 1 took one back.
        ASSERT_EQ(engine->game_count, 2);
    }

    // Writes the state as text under fixed keys, so two snapshots can be compared key by key and a
    // failure names what differs. Anything a command might touch by mistake needs a key here, or
    // the change goes unnoticed.
    State Capture() {
        Engine& e = *engine;
        // Exit destroys the window, and the state is captured after it too. Labels then give an
        // empty string and the menu counts 0 items, so no dead handle is asked for anything.
        const bool open = IsWindow(hwnd);
        auto text = [open](HWND h) { return open ? uitest::WindowText(h) : std::string(); };
        // A side that is neither White nor Black comes out as a dash.
        auto side = [](Side s) { return std::string(s == WHITE ? "W" : s == BLACK ? "B" : "-"); };
        HMENU bar = open ? GetMenu(hwnd) : nullptr;
        const int items = bar ? GetMenuItemCount(bar) : 0;
        // The menu reads "normal" with eight items on the bar and "Done" when its one item is
        // CMD_DONE; any other bar gives its item count. GetMenuState answers UINT(-1) when the
        // command is not found. The statistics window is written as its flag plus its handle, so a
        // flag left set without a window shows as "1" and not "1 open".
        return State{
            {"game_count", std::to_string(e.game_count)},
            {"board", game_window::BoardLetters(e)},
            {"computer", side(e.computer_side)},
            {"to_move", side(e.side_to_move)},
            {"force", std::to_string(e.force_mode)},
            {"both", std::to_string(e.both_sides)},
            {"easy", std::to_string(e.easy_mode)},
            {"hash", std::to_string(e.hash_enabled)},
            {"tone", std::to_string(e.beep_enabled)},
            {"reverse", std::to_string(e.reverse_board)},
            {"random", std::to_string(e.random_range)},
            {"book", std::to_string(e.book)},
            {"a_window", std::to_string(e.a_window)},
            {"b_window", std::to_string(e.b_window)},
            {"contempt", std::to_string(e.contempt)},
            {"depth", std::to_string(e.max_search_depth)},
            {"time_control", std::to_string(e.time_control_on)},
            {"period", std::to_string(e.period_moves) + "/" + std::to_string(e.period_minutes)},
            {"stats", std::to_string(e.stats_window_open) + (ui.stats_window ? " open" : "")},
            {"setup", std::to_string(ui.setup_mode)},
            {"coordinates", std::to_string(ui.show_coordinates)},
            {"awaiting", std::to_string(ui.awaiting_user_move)},
            {"menu", items == 8 ? "normal"
                     : items == 1 && GetMenuState(bar, CMD_DONE, MF_BYCOMMAND) != UINT(-1)
                         ? "Done"
                         : std::to_string(items)},
            {"colors", Colors()},
            {"computer_label", text(ui.computer_side_label)},
            {"turn_label", text(ui.turn_label)},
            {"move_label", text(ui.move_label)},
            {"files", game_window::Listing(work_dir)},
            {"ini", std::filesystem::exists(IniPath()) ? "written" : "absent"},
            {"window", open ? "open" : "gone"},
            {"engine", e.tree ? "running" : "stopped"},
            {"seen", seen},
        };
    }

    void Deliver(const CommandCase& c) {
        // A row with its own drive returns here, before the pump below. Pumping on after Both
        // would let the computer play more than the two moves the case expects.
        if (c.drive) return c.drive(*this);
        switch (c.via) {
            case CommandCase::MESSAGE:
                PostMessage(hwnd, WM_COMMAND, c.id, 0);
                break;
            case CommandCase::MENU:
                headless::ClickMenuBar(hwnd, c.bar);
                // With item -1 the bar entry is itself the command, as with Hint and Done, and
                // there is no popup to click in.
                if (c.item >= 0) headless::ClickPopupItem(hwnd, c.bar, c.item);
                break;
            case CommandCase::KEY:
                headless::Key(c.key, false, false, c.alt);
                break;
        }
        // The message, click or key is only queued so far; this carries it out, along with any
        // dialog it opens.
        Pump();
    }

    // Used by the table's own preparations and drives.
    using GameWindowTest::Command;
    using GameWindowTest::Pump;
    Engine& E() { return *engine; }
    HWND Window() { return hwnd; }
};

// The parameter is added here and not in CommandState, so that CancelledDialog can use the same
// game and the same Capture with a parameter type of its own.
class CommandTable : public CommandState, public ::testing::WithParamInterface<CommandCase> {};

// Takes the state after the computer has played two moves for both sides, then stops it.
void AutoPlayTwoMoves(CommandState& t) {
    PostMessage(t.Window(), WM_COMMAND, CMD_BOTH, 0);
    // The usual game has two moves already, so four means one more from each side. Without the
    // condition there would be no natural end, as the computer keeps moving.
    t.Pump([&t] { return t.E().game_count >= 4; });
}

// The dialogs' answers and the preparations the table uses.
void ReadReview() {
    headless::Then([] {
        HWND list = GetDlgItem(Active(), 100);
        char first[128] = "";
        SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
        // The title, the number of lines and the first twelve characters of the first line, which
        // end with the move's squares.
        seen += uitest::WindowText(Active()) + ", " +
                std::to_string(SendMessage(list, LB_GETCOUNT, 0, 0)) + " lines, " +
                std::string(first).substr(0, 12);
        Finish(End::Enter);
    });
}
void ReadSpeedTest() {
    headless::Then([] {
        // Six characters keep only "Nodes=", since the numbers behind it vary from one machine to
        // the next.
        seen += uitest::WindowText(Active()) + ": " + ItemText(Active(), 100).substr(0, 6) + " " +
                ItemText(Active(), 101).substr(0, 6);
        Finish(End::CloseBox);
    });
}
void ChooseSixHundredMinutes() {
    headless::Then([] {
        // Button 900 stands for 600 minutes. The number of moves is left as it was, which gives
        // the period 60/600.
        headless::ClickCenter(GetDlgItem(Active(), 900));
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
}
// Three steps for one dialog: a value out of range, a look at whether the box is still up, then a
// value that is accepted. The first step types directly, so the prompt is noted once, by the
// TypeNumber at the end.
void DepthRefusedThenTaken() {
    headless::Then([] {
        headless::Type("30");  // deeper than the search goes: refused, the box stays
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
    headless::Then([] {
        // That this step runs at all with the prompt still to come shows the refusal kept the box
        // open.
        seen += "still asking; ";
        SetFocus(GetDlgItem(Active(), 16));  // the click on OK took the focus
        // Selects the refused 30, so that the 5 typed next replaces it and does not join it.
        SendDlgItemMessage(Active(), 16, EM_SETSEL, 0, MAKELONG(0, -1));
    });
    TypeNumber("5");
}
void ReadAbout() {
    headless::Then([] {
        seen += uitest::WindowText(Active()) + ", " + ItemText(Active(), 106);
        Finish(End::Ok);
    });
}
void EnterSetup(CommandState& t) {
    t.Command(CMD_SETUP);
}
void OpenStats(CommandState& t) {
    t.Command(CMD_SEARCH_STATS);
}
void PinkColors(CommandState&) {
    // Sets three of the six fields and paints nothing: the table compares the stored values, and
    // the repaint is not its concern.
    ui.background_color = ui.black_square_color = ui.text_color = PINK;
}
void PredictKnight(CommandState& t) {
    // A fixed prediction, so the text of the box does not depend on the computer's own choice.
    t.E().hint_move = game_window::MoveOf("g1f3");
}

// The computer takes White and moves at once.
const Changes COMPUTER_NOW_WHITE = {{"computer", "W"},
                                    {"game_count", "3"},
                                    {"board", CHANGED},
                                    {"to_move", "B"},
                                    {"computer_label", "Computer is white"},
                                    {"turn_label", "It is Black's turn"},
                                    {"move_label", CHANGED},
                                    {"book", ANY}};

// Each row lists only what differs from the state after the preparation, so a row without changes,
// such as BlackAlreadyBlack, says that nothing may differ. Undo takes back only the computer's
// reply: Black is to move, and the computer is given White so that the user does not lose the
// turn. Remove takes back both moves and leaves the sides alone. The book is marked ANY where the
// computer moves again, since its value then follows the move chosen. WithPink runs as the table
// is built.
const std::vector<CommandCase> COMMANDS = {
    // File.
    Cmd("New", CMD_NEW)
        .Menu(0, 0)
        .Change({{"game_count", "0"}, {"board", START_BOARD}, {"depth", "29"}}),
    Cmd("OpenCancelled", CMD_OPEN)
        .Answer([] { FileDialog(End::Cancel); })
        .Change({{"seen", "*.chs;*.pgn"}}),
    Cmd("SaveCancelled", CMD_SAVE)
        .Answer([] { FileDialog(End::Cancel); })
        .Change({{"seen", "chess.chs"}}),
    Cmd("Save", CMD_SAVE)
        .Menu(0, 2)
        .Answer([] { FileDialog(End::Ok); })
        .Change({{"seen", "chess.chs"}, {"files", "chess.chs"}}),
    Cmd("List", CMD_LIST)
        .Answer([] { FileDialog(End::Ok); })
        .Change({{"seen", "chess.lst"}, {"files", "chess.lst"}}),
    Cmd("Exit", CMD_EXIT)
        .Menu(0, 7)
        .Change({{"window", "gone"},
                 {"engine", "stopped"},
                 {"menu", "0"},
                 {"computer_label", ""},
                 {"turn_label", ""},
                 {"move_label", ""},
                 {"ini", "written"},
                 {"book", "0"}}),
    // Edit.
    Cmd("SetupBoard", CMD_SETUP).Menu(1, 0).Change({{"setup", "1"}, {"menu", "Done"}}),
    Cmd("Done", CMD_DONE)
        .Menu(0, -1)
        .Before(EnterSetup)
        .Change({{"setup", "0"}, {"menu", "normal"}, {"game_count", "0"}}),
    Cmd("ReviewGame", CMD_REVIEW)
        .Menu(1, 1)
        .Answer(ReadReview)
        .Change({{"seen", "Review game moves, 2 lines,    1-w\t e2e4"}}),
    Cmd("UndoByBackspace", CMD_UNDO)
        .Key(VK_BACK)
        .Change({{"game_count", "1"},
                 {"board", CHANGED},
                 {"computer", "W"},
                 {"to_move", "B"},
                 {"computer_label", "Computer is white"},
                 {"turn_label", "It is Black's turn"}}),
    Cmd("RemoveByAltBackspace", CMD_REMOVE)
        .Key(VK_BACK, true)
        .Change({{"game_count", "0"}, {"board", START_BOARD}}),
    Cmd("Force", CMD_FORCE).Menu(1, 6).Change({{"force", "1"}}),
    // Options.
    Cmd("Tone", CMD_TONE).Menu(2, 0).Change({{"tone", "0"}}),
    Cmd("Coordinates", CMD_COORDINATES).Change({{"coordinates", "0"}}),
    Cmd("SearchStatsOpens", CMD_SEARCH_STATS).Change({{"stats", "1 open"}}),
    Cmd("SearchStatsCloses", CMD_SEARCH_STATS).Before(OpenStats).Change({{"stats", "0"}}),
    Cmd("TestSpeed", CMD_TEST_SPEED)
        .Answer(ReadSpeedTest)
        .Change({{"seen", "Test speed: Nodes= Nodes="}}),
    Cmd("Hash", CMD_HASH).Change({{"hash", "0"}}),
    Cmd("Both", CMD_BOTH)
        .Drive(AutoPlayTwoMoves)
        .Change({{"both", "1"},
                 {"game_count", "4"},
                 {"board", CHANGED},
                 {"turn_label", "It is Black's turn"},
                 {"move_label", CHANGED},
                 {"book", ANY}}),
    Cmd("Book", CMD_BOOK).Change({{"book", "0"}}),
    Cmd("AWindow", CMD_A_WINDOW)
        .Answer([] { TypeNumber("120"); })
        .Change({{"a_window", "120"}, {"seen", "Set A Window (1 to 9000)"}}),
    Cmd("BWindow", CMD_B_WINDOW)
        .Answer([] { TypeNumber("75"); })
        .Change({{"b_window", "75"}, {"seen", "Set B Window (1 to 9000)"}}),
    Cmd("Contempt", CMD_CONTEMPT)
        .Menu(2, 13)
        .Answer([] { TypeNumber("-50"); })
        .Change({{"contempt", "-50"}, {"seen", "Set Contempt (-1000 to 1000)"}}),
    // Skill.
    Cmd("Time", CMD_TIME).Menu(3, 0).Answer(ChooseSixHundredMinutes).Change({{"period", "60/600"}}),
    Cmd("Random", CMD_RANDOM).Change({{"random", "6"}}),
    Cmd("Easy", CMD_EASY).Change({{"easy", "0"}}),
    Cmd("Depth", CMD_DEPTH)
        .Answer(DepthRefusedThenTaken)
        .Change({{"depth", "5"}, {"seen", "still asking; Set maximun search depth (1 to 29)"}}),
    // Side.
    Cmd("Reverse", CMD_REVERSE).Menu(4, 0).Change({{"reverse", "1"}}),
    Cmd("Switch", CMD_SWITCH).Change(COMPUTER_NOW_WHITE),
    Cmd("BlackAlreadyBlack", CMD_BLACK).Menu(4, 2),
    Cmd("White", CMD_WHITE).Change(COMPUTER_NOW_WHITE),
    // Colors: each dialog opens on the current colour's button.
    Cmd("WindowBackground", CMD_WINDOW_BACKGROUND)
        .Menu(5, 0)
        .Answer(ChoosePink)
        .Change({{"colors", WithPink(0)}, {"seen", "checked 114"}}),
    Cmd("BlackSquares", CMD_BLACK_SQUARES)
        .Answer(ChoosePink)
        .Change({{"colors", WithPink(1)}, {"seen", "checked 110"}}),
    Cmd("WhiteSquares", CMD_WHITE_SQUARES)
        .Answer(ChoosePink)
        .Change({{"colors", WithPink(2)}, {"seen", "checked 107"}}),
    Cmd("BlackPieces", CMD_BLACK_PIECES)
        .Answer(ChoosePink)
        .Change({{"colors", WithPink(3)}, {"seen", "checked 104"}}),
    Cmd("WhitePieces", CMD_WHITE_PIECES)
        .Answer(ChoosePink)
        .Change({{"colors", WithPink(4)}, {"seen", "checked 115"}}),
    Cmd("TextColor", CMD_TEXT_COLOR)
        .Menu(5, 5)
        .Answer(ChoosePink)
        .Change({{"colors", WithPink(5)}, {"seen", "checked 100"}}),
    Cmd("DefaultColors", CMD_DEFAULT_COLORS)
        .Menu(5, 7)
        .Before(PinkColors)
        .Change({{"colors", DEFAULT_COLORS}}),
    // Hint, on the bar itself.
    Cmd("Hint", CMD_HINT)
        .Menu(6, -1)
        .Before(PredictKnight)
        .Answer(AnswerBox)
        .Change({{"seen", "Chess: try g1f3"}}),
    // Help.
    Cmd("HelpIndexByF1", CMD_HELP_INDEX).Key(VK_F1).Change({{"seen", "Help - chess.hlp"}}),
    Cmd("UsingHelp", CMD_USING_HELP)
        .Menu(7, 1)
        .Answer(AnswerBox)
        .Change({{"seen", std::string("Using Help: ") + USING_HELP_TEXT}}),
    Cmd("About", CMD_ABOUT)
        .Menu(7, 3)
        .Answer(ReadAbout)
        .Change({{"seen", "Brisane 3.21 for Windows, Sun Jun 16 19:41:00 1991"}}),
};

TEST_P(CommandTable, ChangesWhatItShouldAndNothingElse) {
    const CommandCase& c = GetParam();
    if (c.prepare) c.prepare(*this);
    Pump();
    // Captured after the preparation has settled, so the changes are counted from the prepared
    // state and not from the usual one.
    const State before = Capture();
    // The answers have to be waiting before the command is delivered, because a dialog does not
    // give control back until it ends.
    if (c.answer) c.answer();
    Deliver(c);
    // Help opens a window and not a dialog, so no step runs inside it. Its title is read once the
    // key has been handled, and before the second capture so that it counts.
    if (c.id == CMD_HELP_INDEX) seen += uitest::WindowText(Active());
    const State after = Capture();
    for (const auto& [key, was] : before) {
        // The old value is what is wanted unless the row says otherwise. For New, game_count wants
        // "0", while force, which the row does not list, must equal its old value.
        std::string want = was;
        for (const auto& [changed_key, value] : c.changes)
            if (changed_key == key) want = value;
        // Skipped altogether, so such a key may change or stay the same.
        if (want == ANY) continue;
        if (want == CHANGED)
            EXPECT_NE(after.at(key), was) << key;
        else
            EXPECT_EQ(after.at(key), want) << key;
    }
    EXPECT_FALSE(headless::InputExhausted()) << "a box or dialog waited with nothing to answer it";
    EXPECT_EQ(headless::PendingSteps(), 0) << "a dialog the command should open never came";
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandTable, ::testing::ValuesIn(COMMANDS),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             // Used in the test's name, so each row needs a name of its own made
                             // of letters and digits.
                             return std::string(info.param.name);
                         });

// Dialogs ended without OK ------------------------------------------------------------------------

struct CancelCase {
    const char* name;
    UINT id;
    End how;
    // Null where the dialog offers nothing to change, as with the review, the speed test and
    // About.
    void (*choose)();  // what the user changes in the dialog before leaving it
};

// A choice in each kind of dialog, which leaving it must throw away.
void TypeAName() {
    // These helpers act at once and do not queue a step: the test calls them from inside its own
    // step, when the dialog is already open.
    headless::Type("another");
}
void TypeANumber() {
    headless::Type("7");
}
void ChooseOneMoveInSixHundredMinutes() {
    // Changes both halves of the period, minutes and moves, so that keeping either one would show
    // in the captured period.
    headless::ClickCenter(GetDlgItem(Active(), 900));
    headless::ClickCenter(GetDlgItem(Active(), 101));
}
void ChoosePinkOnly() {
    headless::ClickCenter(GetDlgItem(Active(), PINK_BUTTON));
}

class CancelledDialog : public CommandState, public ::testing::WithParamInterface<CancelCase> {};

// The ways each dialog can be left without OK (the colour dialog's Cancel is its own button;
// review, speed test and About have no Cancel).
std::vector<CancelCase> CancelCases() {
    // Describes a dialog once, with all the ways to leave it. The loop at the end turns each way
    // into a test case of its own.
    struct Dialog {
        const char* name;
        UINT id;
        void (*choose)();
        std::vector<End> ways;
    };
    // The rows pass this as a pointer range: {all, all + 3} copies the three ways into the vector.
    // A fourth way added here would need the 3 changed too.
    const End all[] = {End::Cancel, End::Esc, End::CloseBox};
    const std::vector<Dialog> dialogs = {
        {"Open", CMD_OPEN, TypeAName, {all, all + 3}},
        {"Save", CMD_SAVE, TypeAName, {all, all + 3}},
        {"List", CMD_LIST, TypeAName, {all, all + 3}},
        {"AWindow", CMD_A_WINDOW, TypeANumber, {all, all + 3}},
        {"BWindow", CMD_B_WINDOW, TypeANumber, {End::CloseBox}},
        {"Contempt", CMD_CONTEMPT, TypeANumber, {End::Esc}},
        {"Depth", CMD_DEPTH, TypeANumber, {all, all + 3}},
        {"Time", CMD_TIME, ChooseOneMoveInSixHundredMinutes, {all, all + 3}},
        {"BlackSquares", CMD_BLACK_SQUARES, ChoosePinkOnly, {all, all + 3}},
        {"TextColor", CMD_TEXT_COLOR, ChoosePinkOnly, {End::CloseBox}},
        {"Review", CMD_REVIEW, nullptr, {End::Esc, End::CloseBox}},
        {"TestSpeed", CMD_TEST_SPEED, nullptr, {End::Esc, End::CloseBox}},
        {"About", CMD_ABOUT, nullptr, {End::Esc, End::CloseBox}},
    };
    // Thirteen dialogs with one to three ways each come to 30 cases. Dialogs of the same kind
    // share the work: the number entry is left in all three ways for A Window and Depth, but in
    // only one for B Window and for Contempt.
    std::vector<CancelCase> cases;
    for (const Dialog& d : dialogs)
        for (End how : d.ways) cases.push_back({d.name, d.id, how, d.choose});
    return cases;
}

TEST_P(CancelledDialog, ChangesNothing) {
    const CancelCase& c = GetParam();
    const State before = Capture();
    const bool color = c.id == CMD_BLACK_SQUARES || c.id == CMD_TEXT_COLOR;
    // The case is captured by reference, which holds because the step runs inside Command below,
    // while the test is still on the stack.
    headless::Then([&c, color] {
        if (c.choose) c.choose();
        // Finish is not used for this one pair, as the colour dialog's Cancel has its own id. Its
        // Esc and close box go the common way.
        if (color && c.how == End::Cancel)
            headless::ClickCenter(GetDlgItem(Active(), ID_COLOR_CANCEL));
        else
            Finish(c.how);
    });
    Command(c.id);
    // All keys at once, with no exceptions. For Save and List that includes the directory listing,
    // so a file created under the typed name fails the case.
    EXPECT_EQ(Capture(), before);
    // A modal dialog disables its owner while it is open. Whichever way it ends, the game window
    // must take input again and be the active one.
    EXPECT_TRUE(IsWindowEnabled(hwnd));
    EXPECT_EQ(Active(), hwnd);
    EXPECT_FALSE(headless::InputExhausted()) << "the dialog did not end";
}

std::string CancelCaseName(const ::testing::TestParamInfo<CancelCase>& info) {
    // Indexed by the value of End, so the order must follow that enumeration. Ok and Enter hold
    // their places although no case here uses them. Depth left by its close box becomes
    // "DepthCloseBox".
    constexpr const char* ways[] = {"Ok", "Cancel", "Esc", "Enter", "CloseBox"};
    return std::string(info.param.name) + ways[static_cast<int>(info.param.how)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, CancelledDialog, ::testing::ValuesIn(CancelCases()),
                         CancelCaseName);

}  // namespace
