// Open, Save and List through their dialogs: a saved game comes back whole, the listing is
// written, an existing file is replaced only when the user says so, a failed write keeps the old
// file, and files that cannot be read or opened are named in a box and change nothing.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "mechanics/game_file.h"
#include "tests/ui/fixtures/game_window.h"

using namespace brisane;
using game_window::Active;
using game_window::BoardLetters;
using game_window::Listing;
using game_window::ReadFile;
using game_window::WriteFile;
using uitest::AnswerNextBox;
using uitest::Box;

namespace {

constexpr const char* QUESTION_ICON = "#32514";

// Types name over the one a file dialog offers and presses OK; `before_ok` runs first.
void TypeNameAndOk(const std::string& name, std::function<void()> before_ok = nullptr) {
    headless::Then([name, before_ok] {
        SetFocus(GetDlgItem(Active(), 16));
        SendDlgItemMessage(Active(), 16, EM_SETSEL, 0, MAKELONG(0, -1));
        headless::Type(name);
        if (before_ok) before_ok();
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
}

// Files may grow to `bytes` only: writes beyond fail as on a full disk.
rlimit saved_limit;
void LimitFileSize(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_limit;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}
void UnlimitFileSize() {
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

// Everything of the game a saved file must bring back.
struct GameImage {
    std::string board;
    std::vector<int> moved_count, record, clocks;
    int computer_side, opponent_side;

    explicit GameImage(const Engine& e)
        : board(BoardLetters(e)),
          moved_count(e.moved_count.begin(), e.moved_count.end()),
          clocks{e.clock_left[WHITE], e.clock_left[BLACK], e.moves_left[WHITE], e.moves_left[BLACK],
                 e.time_control_on},
          computer_side(e.computer_side),
          opponent_side(e.opponent_side) {
        for (int i = 1; i <= e.game_count; ++i) {
            const GameRecordEntry& r = e.game_record[i];
            record.insert(record.end(), {r.move, r.score, r.depth, static_cast<int>(r.nodes),
                                         r.time, r.captured_kind, r.captured_side});
        }
    }
    bool operator==(const GameImage& o) const {
        return board == o.board && moved_count == o.moved_count && record == o.record &&
               clocks == o.clocks && computer_side == o.computer_side &&
               opponent_side == o.opponent_side;
    }
};

// text with its line n (from 1) replaced.
std::string WithLine(const std::string& text, int n, const std::string& line) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(0, start) + line + text.substr(text.find('\n', start));
}

std::string ClockText(int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

class FileCommandTest : public GameWindowTest {
  public:
    // The user's e2e4 and g1f3 with the computer's replies.
    void FourMoves() {
        ClickMove("e2", "e4");
        ClickMove("g1", "f3");
        ASSERT_EQ(engine->game_count, 4);
    }
    // What SaveGameFile or WriteGameListing write of the game now.
    std::string Written(int (*write)(Engine&, const char*)) {
        const std::string path = (config_dir / "direct").string();
        EXPECT_TRUE(write(*engine, path.c_str()));
        const std::string text = ReadFile(path);
        std::filesystem::remove(path);
        return text;
    }
    std::vector<Box> boxes;
};

TEST_F(FileCommandTest, SavedGameComesBackAfterNewThroughTheOpenDialog) {
    FourMoves();
    const GameImage saved(*engine);
    TypeNameAndOk("mygame");
    Command(CMD_SAVE);
    EXPECT_EQ(Listing(work_dir), "mygame.chs");
    EXPECT_EQ(ReadFile(work_dir / "mygame.chs"), Written(SaveGameFile));

    Command(CMD_NEW);
    ASSERT_EQ(engine->game_count, 0);
    TypeNameAndOk("mygame");  // no extension: the dialog finds mygame.chs
    Command(CMD_OPEN);
    EXPECT_TRUE(GameImage(*engine) == saved);
    EXPECT_EQ(engine->game_count, 4);
    EXPECT_EQ(engine->side_to_move, WHITE);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(uitest::WindowText(ui.turn_label), "It is White's turn");
    EXPECT_EQ(uitest::WindowText(ui.white_clock), ClockText(engine->clock_left[WHITE]));
    EXPECT_EQ(uitest::WindowText(ui.black_clock), ClockText(engine->clock_left[BLACK]));
    // The game goes on from there.
    ClickMove("b1", "c3");
    EXPECT_EQ(engine->game_count, 6);
    EXPECT_FALSE(headless::InputExhausted());
}

// The clock of the side to move starts when the game is opened, not when the last move of the
// game on the board was made: an hour between that move and Open is charged to nobody.
TEST_F(FileCommandTest, OpenStartsTheClockOfTheSideToMove) {
    display.frozen = 1000000;
    ResetTimeControl(*engine);  // the clocks start now, on the still clock
    // The user's move at once, the computer's answer three seconds later.
    ClickMove("e2", "e4", [&] { return engine->game_count == 1; });
    display.frozen += 3;
    Pump();
    ASSERT_EQ(engine->game_count, 2);
    ASSERT_EQ(engine->game_record[2].time, 3);
    TypeNameAndOk("timed");
    Command(CMD_SAVE);
    const int32_t white_left = engine->clock_left[WHITE], black_left = engine->clock_left[BLACK];

    display.frozen += 3600;
    TypeNameAndOk("timed");
    Command(CMD_OPEN);
    ASSERT_EQ(engine->game_count, 2);
    ASSERT_EQ(engine->clock_left[WHITE], white_left);
    ASSERT_EQ(engine->clock_left[BLACK], black_left);
    EXPECT_EQ(uitest::WindowText(ui.white_clock), ClockText(white_left));
    EXPECT_EQ(uitest::WindowText(ui.black_clock), ClockText(black_left));

    display.frozen += 5;
    ClickMove("d2", "d4", [&] { return engine->game_count == 3; });
    ASSERT_EQ(engine->game_count, 3);
    EXPECT_EQ(white_left - engine->clock_left[WHITE], 5) << "the user's move took 5 s";
    EXPECT_EQ(engine->game_record[3].time, 5);
    EXPECT_FALSE(headless::InputExhausted());
}

// A game saved with the computer to move (a finished game whose sides were switched, or a file
// from elsewhere) goes on with the computer's move after Open: the user never moves the colour
// that has just moved.
TEST_F(FileCommandTest, GameSavedWithTheComputerToMoveGoesOnWithItsMove) {
    ClickMove("e2", "e4");
    ASSERT_EQ(engine->game_count, 2);
    std::swap(engine->computer_side, engine->opponent_side);  // the computer has White to move
    WriteFile(work_dir / "whitetomove.chs", Written(SaveGameFile));
    Command(CMD_NEW);
    ASSERT_EQ(engine->game_count, 0);
    TypeNameAndOk("whitetomove");
    Command(CMD_OPEN);
    ASSERT_EQ(engine->game_count, 3);
    EXPECT_EQ(engine->computer_side, WHITE);
    EXPECT_EQ(engine->side_on[engine->game_record[3].move % 256], WHITE);
    EXPECT_EQ(engine->side_to_move, BLACK);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(uitest::WindowText(ui.turn_label), "It is Black's turn");
}

TEST_F(FileCommandTest, ListWritesTheListingWhereTheDialogSays) {
    FourMoves();
    std::filesystem::create_directories(work_dir / "lists");
    TypeNameAndOk("lists/game");
    Command(CMD_LIST);
    EXPECT_EQ(Listing(work_dir / "lists"), "game.lst");
    EXPECT_EQ(ReadFile(work_dir / "lists" / "game.lst"), Written(WriteGameListing));
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileCommandTest, SavingOntoAFileAsksFirstAndNoWritesNothing) {
    FourMoves();
    struct Case {
        UINT command;
        const char* name;
        int answer;
        bool replaced;
    };
    for (const Case& c :
         {Case{CMD_SAVE, "game.chs", IDNO, false}, Case{CMD_SAVE, "game.chs", IDYES, true},
          Case{CMD_LIST, "chess.lst", IDNO, false}, Case{CMD_LIST, "chess.lst", IDYES, true}}) {
        SCOPED_TRACE(std::string(c.name) + (c.answer == IDYES ? " Yes" : " No"));
        WriteFile(work_dir / c.name, "old text\n");
        boxes.clear();
        TypeNameAndOk(c.name);
        AnswerNextBox(&boxes, nullptr, c.answer);
        Command(c.command);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, std::string("Replace Existing ") + c.name);
        EXPECT_EQ(boxes[0].caption, "Chess");
        EXPECT_EQ(boxes[0].icon, QUESTION_ICON);
        const std::string want = !c.replaced             ? "old text\n"
                                 : c.command == CMD_SAVE ? Written(SaveGameFile)
                                                         : Written(WriteGameListing);
        EXPECT_EQ(ReadFile(work_dir / c.name), want);
        EXPECT_EQ(Listing(work_dir), c.name) << "nothing else is left behind";
        std::filesystem::remove(work_dir / c.name);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileCommandTest, FailedWriteSaysSoAndLeavesTheOldFileWhole) {
    FourMoves();
    struct Case {
        UINT command;
        const char* name;
        const char* old_text;  // nullptr: a new file
        const char* message;
    };
    // A saved game of a few moves and a listing both outgrow 64 bytes.
    const Case cases[] = {
        {CMD_SAVE, "game.chs", "a good old game\n", "Not saved"},
        {CMD_LIST, "chess.lst", "an old listing\n", "Cannot write chess.lst"},
        {CMD_SAVE, "fresh.chs", nullptr, "Not saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.old_text) WriteFile(work_dir / c.name, c.old_text);
        const std::string files = Listing(work_dir);
        boxes.clear();
        if (c.old_text) {
            TypeNameAndOk(c.name);
            AnswerNextBox(
                &boxes, [] { LimitFileSize(64); }, IDYES);
        } else {
            TypeNameAndOk(c.name, [] { LimitFileSize(64); });
        }
        AnswerNextBox(&boxes, UnlimitFileSize);
        Command(c.command);
        ASSERT_EQ(boxes.size(), c.old_text ? 2u : 1u);
        EXPECT_EQ(boxes.back().text, c.message);
        EXPECT_EQ(boxes.back().icon, uitest::EXCLAMATION_ICON);
        if (c.old_text) {
            EXPECT_EQ(ReadFile(work_dir / c.name), c.old_text);
        }
        EXPECT_EQ(Listing(work_dir), files) << "no half-written or empty file is left";
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileCommandTest, DamagedSavedGameLeavesTheGameAsItWas) {
    FourMoves();
    const std::string good = Written(SaveGameFile);
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // shown under the box's first line (how it begins)
    };
    const Case cases[] = {
        {"words", "2 1 1\n0 0\nnot numbers\n", "the time control flag is not a number: \"not\""},
        {"empty", "", "the file ends before the computer's side"},
        {"cut short in the board", good.substr(0, good.size() / 3), "the file ends before "},
        {"a piece kind out of range on a1", WithLine(good, 5, "2305 0"),
         "square a1 holds an unknown piece kind 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(work_dir / "damaged.chs", c.text);
        const GameImage before(*engine);
        boxes.clear();
        TypeNameAndOk("damaged");
        AnswerNextBox(&boxes);
        Command(CMD_OPEN);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind(std::string("Loading saved game failed\n") + c.reason, 0), 0u)
            << boxes[0].text;
        EXPECT_EQ(boxes[0].caption, "Chess");
        EXPECT_TRUE(GameImage(*engine) == before);
        EXPECT_EQ(engine->game_count, 4);
    }
    ClickMove("b1", "c3");
    EXPECT_EQ(engine->game_count, 6) << "the game goes on";
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(FileCommandTest, FileThatCannotBeOpenedAnyMoreIsNamed) {
    FourMoves();
    const GameImage before(*engine);
    // The dialog found the file, and it went before it could be read.
    OFSTRUCT info{};
    const std::string path = (work_dir / "gone.chs").string();
    std::snprintf(info.szPathName, sizeof info.szPathName, "%s", path.c_str());
    AnswerNextBox(&boxes);
    EXPECT_EQ(OpenChosenGame(hwnd, "gone.chs", &info), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open file: gone.chs");
    EXPECT_EQ(boxes[0].caption, "Chess");
    EXPECT_EQ(boxes[0].icon, QUESTION_ICON);
    EXPECT_TRUE(GameImage(*engine) == before);
}

}  // namespace
