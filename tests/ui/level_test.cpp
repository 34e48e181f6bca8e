// Levels in the game window: the player's rating by the Elo formula, which games count and which
// do not, the unfinished game's loss, the level and the rating kept in chess.ini, the Level
// dialog (with its reference images at 1x and 2x) and the Skill menu below full strength.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/legal.h"
#include "state/levels.h"
#include "tests/ui/fixtures/game_window.h"
#include "ui/level_dialog.h"
#include "ui/rating.h"
#include "ui/turn_cycle.h"

namespace dialog_test {  // dialogs_test.cpp
const char* EndName(End how);
}  // namespace dialog_test

using namespace brisane;
using dialog_test::End;
using dialog_test::Finish;
using dialog_test::ItemText;
using uitest::WindowText;

namespace {

// Ratings for the levels below full strength, so that the tests do not hang on what the
// calibration measures: 500, 600, ... from the lowest up; "Club player"-like levels in between;
// the level before full strength is left unmeasured.
int TestRating(int level) {
    if (level >= FullStrengthLevel() - 1) return 0;
    return 500 + 100 * level;
}
constexpr int UNMEASURED_LEVEL_OFFSET = 1;  // FullStrengthLevel() - 1 has no rating

// The wait before a reply is not what these tests are about: its clock runs fast.
DWORD FastTicks() {
    static DWORD ticks = 0;
    return ticks += 10 * REPLY_PAUSE_MS;
}

// The Elo formula -------------------------------------------------------------------------------

struct EloCase {
    const char* what;
    PlayerRating before;
    int level_rating;
    GameOutcome outcome;
    PlayerRating after;
};

TEST(RatingUpdate, FollowsTheEloFormula) {
    const EloCase cases[] = {
        // The first game starts the player at the level's rating: an even game, K = 40.
        {"first game won", {0, 0}, 1200, GameOutcome::PlayerWon, {1220, 1}},
        {"first game drawn", {0, 0}, 800, GameOutcome::Draw, {800, 1}},
        {"first game lost", {0, 0}, 1500, GameOutcome::PlayerLost, {1480, 1}},
        {"first game, the old number ignored", {2500, 0}, 600, GameOutcome::PlayerWon, {620, 1}},
        // Equal ratings: half of K.
        {"even, provisional", {1500, 5}, 1500, GameOutcome::PlayerWon, {1520, 6}},
        {"even, established", {1500, 25}, 1500, GameOutcome::PlayerLost, {1490, 26}},
        // 200 points apart the weaker side expects 0.2403.
        {"20th game, K still 40", {1500, 19}, 1700, GameOutcome::PlayerWon, {1530, 20}},
        {"21st game, K 20", {1500, 20}, 1700, GameOutcome::PlayerWon, {1515, 21}},
        {"upset lost", {1500, 30}, 1300, GameOutcome::PlayerLost, {1485, 31}},
        {"draw against the weaker", {1500, 30}, 1300, GameOutcome::Draw, {1495, 31}},
        {"draw against the stronger", {1300, 30}, 1500, GameOutcome::Draw, {1305, 31}},
        // The scale has a floor and a ceiling.
        {"floor", {1, 50}, 400, GameOutcome::PlayerLost, {0, 51}},
        {"ceiling", {3999, 50}, 4000, GameOutcome::PlayerWon, {4000, 51}},
    };
    for (const EloCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerRating after = RateOneGame(c.before, c.level_rating, c.outcome);
        EXPECT_EQ(after.rating, c.after.rating);
        EXPECT_EQ(after.rated_games, c.after.rated_games);
    }
}

// The window --------------------------------------------------------------------------------------

class LevelTest : public GameWindowTest {
  public:
    void SetUp() override {
        GameWindowTest::SetUp();
        ui.rating.level_rating = TestRating;
        ui.reply_pause.ticks = FastTicks;
        if (engine->book_block) FreeOpeningBook(*engine);
        // A new game at the lowest level, as the program starts one.
        SetLevel(*engine, 0);
        StartGameRating();
    }
    // New, with the quick opponent of these tests (a new game puts the depth back).
    void NewGame() {
        Command(CMD_NEW);
        engine->max_search_depth = 2;
        if (engine->book_block) FreeOpeningBook(*engine);
    }
    std::string ReadIni() const { return game_window::ReadFile(IniPath()); }
    void WriteIni(const std::string& text) const { game_window::WriteFile(IniPath(), text); }

    // A quiet pawn move of the user's, the queen's side first (no position comes twice, and the
    // king stays covered), clicked.
    void PlayAnyUserMove() {
        const std::vector<TreeEntry> moves = LegalMoves(*engine, engine->opponent_side);
        for (const char file : {'a', 'b', 'c', 'h', 'd', 'e', 'f', 'g'})
            for (const TreeEntry& m : moves) {
                if (engine->piece_on[m.from] != PAWN || m.from % 8 != file - 'a') continue;
                if (m.flags & (FLAG_PROMOTION | FLAG_CAPTURE)) continue;
                ClickSquare(m.from);
                ClickSquare(m.to);
                Pump();
                return;
            }
        FAIL() << "the user has no quiet pawn move";
    }
    // Both sides make `moves` moves each (the computer answering every move of the user's).
    void PlayMoves(int moves) {
        for (int i = 0; i < moves && !engine->game_over; ++i) PlayAnyUserMove();
    }
    // A position where the user (White) mates with a1a8 and the game is still rated.
    void MateInOne() {
        ASSERT_TRUE(SetPositionFromFen(*engine, "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1").ok);
        engine->game_count = 0;
        GiveUserTheMove(*engine);
        UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
        Pump();
    }
    // Hint, and the box that shows it answered.
    void Hint() {
        headless::Then([] { Finish(End::Ok); });
        Command(CMD_HINT);
    }
    // The game's end as a box says it.
    std::vector<uitest::Box> boxes;
};

TEST_F(LevelTest, AMateRatesTheGameAgainstItsLevelAndChessIniKeepsTheRating) {
    EXPECT_TRUE(ui.rating.game_rated);
    MateInOne();
    uitest::AnswerNextBox(&boxes);
    ClickMove("a1", "a8");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Opponent mates");
    // The first rated game: the level's rating (500) and half of K = 40.
    EXPECT_EQ(ui.rating.player.rating, 520);
    EXPECT_EQ(ui.rating.player.rated_games, 1);
    EXPECT_FALSE(ui.rating.game_rated);
    // Written at once, not only when the window closes.
    EXPECT_NE(ReadIni().find("Rating=520\nRatedGames=1\n"), std::string::npos) << ReadIni();
    // A move tried after the end rates nothing again.
    uitest::AnswerNextBox(&boxes);
    ClickMove("a8", "a7");
    EXPECT_EQ(ui.rating.player.rated_games, 1);
}

TEST_F(LevelTest, TheUsersMateByTheComputerAndAStalemateAreRatedToo) {
    struct EndCase {
        const char* what;
        const char* fen;  // the user (White) to move, and without a move
        int rating;
    };
    const EndCase cases[] = {
        {"mated", "7k/8/8/8/8/8/5PPP/5qrK w - - 0 1", 480},
        {"stalemated", "7k/8/8/8/8/p7/P1q5/K7 w - - 0 1", 500},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        ui.rating.player = {};
        StartGameRating();
        ASSERT_TRUE(SetPositionFromFen(*engine, c.fen).ok);
        engine->game_count = 0;
        engine->game_over = false;
        GiveUserTheMove(*engine);
        uitest::AnswerNextBox(&boxes);
        PostMessage(hwnd, MSG_USER_TURN, 0, 0);
        Pump();
        EXPECT_EQ(ui.rating.player.rating, c.rating);
        EXPECT_EQ(ui.rating.player.rated_games, 1);
    }
}

TEST_F(LevelTest, AResignationIsALoss) {
    PlayMoves(2);
    Command(CMD_RESIGN);
    EXPECT_TRUE(engine->game_over);
    EXPECT_EQ(ui.rating.player.rating, 480);
    EXPECT_EQ(ui.rating.player.rated_games, 1);
    // Over, the game is not left unfinished by New.
    NewGame();
    EXPECT_EQ(ui.rating.player.rated_games, 1);
}

// Each of these, done during a game, keeps it from being rated; the others leave it rated.
struct SpoilCase {
    const char* what;
    int moves_before;  // moves each side has made when the user does it
    std::function<void(LevelTest&)> act;
    bool rated_after;
};

TEST_F(LevelTest, WhatTheUserDoesDecidesWhetherTheGameCounts) {
    const SpoilCase cases[] = {
        {"nothing", 1, [](LevelTest&) {}, true},
        {"Tone, Coordinates, Reverse", 1,
         [](LevelTest& t) {
             t.Command(CMD_TONE);
             t.Command(CMD_COORDINATES);
             t.Command(CMD_REVERSE);
         },
         true},
        {"Undo", 1, [](LevelTest& t) { t.Command(CMD_UNDO); }, false},
        {"Remove", 1, [](LevelTest& t) { t.Command(CMD_REMOVE); }, false},
        {"Hint", 1, [](LevelTest& t) { t.Hint(); }, false},
        {"Hint before any move", 0, [](LevelTest& t) { t.Hint(); }, false},
        {"Setup Board", 1, [](LevelTest& t) { t.Command(CMD_SETUP); }, false},
        {"Force", 1, [](LevelTest& t) { t.Command(CMD_FORCE); }, false},
        {"Both", 1,
         [](LevelTest&) {
             RunCommand(brisane::ui.main_window, CMD_BOTH);
             RunCommand(brisane::ui.main_window, CMD_BOTH);  // off again before it plays
             CancelPendingTurn(brisane::ui.main_window);
         },
         false},
        {"Switch", 1, [](LevelTest& t) { t.Command(CMD_SWITCH); }, false},
        // Before the first move, choosing the colours only sets the game up.
        {"White before any move", 0, [](LevelTest& t) { t.Command(CMD_WHITE); }, true},
        {"time limits", 1,
         [](LevelTest& t) {
             headless::Then([] { Finish(End::Ok); });
             t.Command(CMD_TIME);
         },
         false},
        {"time limits before any move", 0,
         [](LevelTest& t) {
             headless::Then([] { Finish(End::Ok); });
             t.Command(CMD_TIME);
         },
         true},
        {"another level", 1,
         [](LevelTest& t) {
             headless::Then([] {
                 headless::ClickCenter(GetDlgItem(GetActiveWindow(), LEVEL_BUTTON_FIRST + 2));
                 Finish(End::Ok);
             });
             t.Command(CMD_LEVEL);
         },
         false},
        {"the same level again", 1,
         [](LevelTest& t) {
             headless::Then([] { Finish(End::Ok); });
             t.Command(CMD_LEVEL);
         },
         true},
    };
    for (const SpoilCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        ASSERT_TRUE(ui.rating.game_rated);
        PlayMoves(c.moves_before);
        c.act(*this);
        uitest::ExpectNoStepLeft();
        EXPECT_EQ(ui.rating.game_rated, c.rated_after);
    }
}

TEST_F(LevelTest, ALevelChosenBeforeTheFirstMoveIsTheOneRatedAgainst) {
    headless::Then([] {
        headless::ClickCenter(GetDlgItem(GetActiveWindow(), LEVEL_BUTTON_FIRST + 3));
        Finish(End::Ok);
    });
    Command(CMD_LEVEL);
    EXPECT_EQ(CurrentLevel(*engine), 3);
    EXPECT_TRUE(ui.rating.game_rated);
    EXPECT_EQ(ui.rating.rated_level, 3);
    // Full strength and an unmeasured level are not rated against.
    for (int level : {FullStrengthLevel(), FullStrengthLevel() - UNMEASURED_LEVEL_OFFSET}) {
        SCOPED_TRACE(LevelAt(level).name);
        headless::Then([level] {
            headless::ClickCenter(GetDlgItem(GetActiveWindow(), LEVEL_BUTTON_FIRST + level));
            Finish(End::Ok);
        });
        Command(CMD_LEVEL);
        EXPECT_FALSE(ui.rating.game_rated);
    }
}

TEST_F(LevelTest, AGameLeftAfterTenMovesEachCountsAsLost) {
    struct LeaveCase {
        const char* what;
        int moves;
        bool over;
        int rated_games;
    };
    const LeaveCase cases[] = {
        {"nine moves each", 9, false, 0},
        {"ten moves each", 10, false, 1},
        {"a finished game", 10, true, 0},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        ui.rating.player = {};
        NewGame();
        PlayMoves(c.moves);
        ASSERT_EQ(engine->game_count, 2 * c.moves);
        if (c.over) EndGame(*engine);
        NewGame();
        EXPECT_EQ(ui.rating.player.rated_games, c.rated_games);
        if (c.rated_games) {
            EXPECT_EQ(ui.rating.player.rating, 480);
        }
        EXPECT_TRUE(ui.rating.game_rated);  // the new game counts
    }
}

TEST_F(LevelTest, OpeningASavedGameLeavesTheGameUnderWayAndRatesNoneOfIt) {
    PlayMoves(10);
    headless::Then([] { Finish(End::Ok); });
    Command(CMD_SAVE);
    ASSERT_TRUE(std::filesystem::exists(work_dir / "chess.chs"));
    headless::Then([] {
        HWND dialog = GetActiveWindow();
        SetDlgItemText(dialog, 16, "chess.chs");
        Finish(End::Ok);
    });
    Command(CMD_OPEN);
    uitest::ExpectNoStepLeft();
    EXPECT_EQ(ui.rating.player.rated_games, 1);
    EXPECT_EQ(ui.rating.player.rating, 480);
    EXPECT_FALSE(ui.rating.game_rated);
}

TEST_F(LevelTest, ExitAfterTenMovesEachWritesTheLossToChessIni) {
    PlayMoves(10);
    Command(CMD_EXIT);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_NE(ReadIni().find("Level=" + std::string(LevelAt(0).name) +
                             "\nMatchMyRating=0\nRating=480\nRatedGames=1\n"),
              std::string::npos)
        << ReadIni();
}

TEST_F(LevelTest, MatchMyRatingPicksTheNearestLevelBeforeEachNewGame) {
    ui.rating.player = {840, 12};
    ui.rating.match_my_rating = true;
    Command(CMD_NEW);
    EXPECT_EQ(CurrentLevel(*engine), 3);  // 800 is nearest
    ui.rating.player = {851, 13};
    Command(CMD_NEW);
    EXPECT_EQ(CurrentLevel(*engine), 4);  // 900
    // Without a rating there is nothing to match: the level stays.
    ui.rating.player = {};
    SetLevel(*engine, 1);
    Command(CMD_NEW);
    EXPECT_EQ(CurrentLevel(*engine), 1);
}

TEST(RatingLevels, TheWindowsNearestLevelIsTheTablesOwn) {
    // With the table's ratings, the window's rule and the table's agree everywhere.
    for (int rating = 0; rating <= 3500; rating += 25)
        EXPECT_EQ(NearestRatedLevel(rating), NearestLevel(rating)) << rating;
}

// chess.ini ------------------------------------------------------------------------------------

TEST_F(LevelTest, TheLevelAndTheRatingMakeTheRoundTripThroughChessIni) {
    const int levels[] = {0, 3, FullStrengthLevel()};
    const PlayerRating ratings[] = {{0, 0}, {1234, 7}, {0, 3}, {4000, 1000000}};
    for (int level : levels)
        for (const PlayerRating& rating : ratings)
            for (bool match : {false, true}) {
                SCOPED_TRACE(std::string(LevelAt(level).name) + ", " +
                             std::to_string(rating.rating) + "/" +
                             std::to_string(rating.rated_games) + (match ? ", matching" : ""));
                SetLevel(*engine, level);
                ui.rating.player = rating;
                ui.rating.match_my_rating = match;
                WriteLevelSettings("Chess");
                SetLevel(*engine, 5);
                ui.rating.player = {1, 1};
                ui.rating.match_my_rating = !match;
                EXPECT_EQ(ReadLevelSettings("Chess"), "");
                EXPECT_EQ(CurrentLevel(*engine), level);
                EXPECT_EQ(ui.rating.player.rating, rating.rating);
                EXPECT_EQ(ui.rating.player.rated_games, rating.rated_games);
                EXPECT_EQ(ui.rating.match_my_rating, match);
            }
}

TEST_F(LevelTest, AtTheDefaultsChessIniHoldsOnlyTheColours) {
    WriteIni("[Chess]\nBackGround=00408080\nLevel=Beginner\nRating=900\nRatedGames=4\n");
    SetLevel(*engine, FullStrengthLevel());
    ui.rating.player = {};
    ui.rating.match_my_rating = false;
    WriteLevelSettings("Chess");
    EXPECT_EQ(ReadIni(), "[Chess]\nBackGround=00408080\n");
}

// A bad value is named, falls back alone, and the rest of the file is read as written.
struct BadValueCase {
    const char* lines;
    const char* fault;
    int level;
    PlayerRating rating;
    bool match;
};

TEST_F(LevelTest, ABadValueIsNamedAndFallsBackAlone) {
    const BadValueCase cases[] = {
        {"Level=Grandmaster\nMatchMyRating=1\nRating=950\nRatedGames=4\n",
         "chess.ini: Level=Grandmaster is not a level; the game is played at Full strength.",
         FullStrengthLevel(),
         {950, 4},
         true},
        {"Level=casual\nMatchMyRating=1\nRating=950\nRatedGames=4\n",
         "chess.ini: Level=casual is not a level; the game is played at Full strength.",
         FullStrengthLevel(),
         {950, 4},
         true},
        {"Level=Casual\nMatchMyRating=yes\nRating=950\nRatedGames=4\n",
         "chess.ini: MatchMyRating=yes is neither 1 nor 0; \"Match my rating\" is off.",
         3,
         {950, 4},
         false},
        {"Level=Casual\nMatchMyRating=1\nRating=95O\nRatedGames=4\n",
         "chess.ini: Rating=95O is not a rating from 0 to 4000; your rating starts afresh with "
         "your next rated game.",
         3,
         {0, 0},
         true},
        {"Level=Casual\nMatchMyRating=1\nRating=-5\nRatedGames=4\n",
         "chess.ini: Rating=-5 is not a rating from 0 to 4000; your rating starts afresh with your "
         "next rated game.",
         3,
         {0, 0},
         true},
        {"Level=Casual\nMatchMyRating=1\nRating=950\nRatedGames=many\n",
         "chess.ini: RatedGames=many is not a count of games; your rating starts afresh with your "
         "next rated game.",
         3,
         {0, 0},
         true},
        {"Level=Casual\nMatchMyRating=1\nRatedGames=4\n",
         "chess.ini: Rating= is not a rating from 0 to 4000; your rating starts afresh with your "
         "next rated game.",
         3,
         {0, 0},
         true},
        // Two faults, two lines.
        {"Level=Nobody\nMatchMyRating=2\nRating=950\nRatedGames=4\n",
         "chess.ini: Level=Nobody is not a level; the game is played at Full strength.\n"
         "chess.ini: MatchMyRating=2 is neither 1 nor 0; \"Match my rating\" is off.",
         FullStrengthLevel(),
         {950, 4},
         false},
        // No rated game yet: no rating, whatever stands beside it; not a fault.
        {"Level=Casual\nMatchMyRating=1\nRating=950\nRatedGames=0\n", "", 3, {0, 0}, true},
    };
    ASSERT_STREQ(LevelAt(3).name, "Casual");
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(c.lines);
        WriteIni(std::string("[Chess]\nBackGround=00203040\n") + c.lines);
        EXPECT_EQ(ReadLevelSettings("Chess"), c.fault);
        EXPECT_EQ(CurrentLevel(*engine), c.level);
        EXPECT_EQ(ui.rating.player.rating, c.rating.rating);
        EXPECT_EQ(ui.rating.player.rated_games, c.rating.rated_games);
        EXPECT_EQ(ui.rating.match_my_rating, c.match);
    }
    // The file itself is left as it was until the program writes it.
    EXPECT_NE(ReadIni().find("BackGround=00203040"), std::string::npos);
}

TEST_F(UiTest, TheWindowNamesABadLevelSettingWhenItOpensAndPlaysOn) {
    game_window::WriteFile(
        IniPath(), "[Chess]\nBackGround=00203040\nLevel=Grandmaster\nRating=950\nRatedGames=4\n");
    std::vector<uitest::Box> seen;
    uitest::AnswerNextBox(&seen);
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Chess");
    EXPECT_EQ(seen[0].text,
              "chess.ini: Level=Grandmaster is not a level; the game is played at Full strength.");
    EXPECT_EQ(seen[0].icon, uitest::EXCLAMATION_ICON);
    EXPECT_TRUE(AtFullStrength(*engine));
    EXPECT_EQ(ui.rating.player.rating, 950);
    EXPECT_EQ(ui.background_color, 0x00203040u);
}

// The Level dialog -----------------------------------------------------------------------------

class LevelDialogTest : public LevelTest {
  protected:
    // Opens the dialog from the menu and runs the steps in it, each once the input of the one
    // before has been handled.
    void RunDialog(const std::vector<std::function<void(HWND)>>& steps) {
        for (const auto& step : steps) headless::Then([step] { step(GetActiveWindow()); });
        Command(CMD_LEVEL);
        uitest::ExpectNoStepLeft();
    }
    static void Click(HWND dialog, int id) { headless::ClickCenter(GetDlgItem(dialog, id)); }
    static std::vector<int> Checked(HWND dialog) {
        std::vector<int> levels;
        for (int i = 0; i < LevelCount(); ++i)
            if (IsDlgButtonChecked(dialog, LEVEL_BUTTON_FIRST + i)) levels.push_back(i);
        return levels;
    }
};

TEST_F(LevelDialogTest, ShowsEveryLevelWithItsRatingAndMarksTheCurrentOne) {
    SetLevel(*engine, 2);
    ui.rating.player = {734, 3};
    RunDialog({[](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), "Level");
        for (int i = 0; i < LevelCount(); ++i) {
            EXPECT_EQ(WindowText(GetDlgItem(dialog, LEVEL_BUTTON_FIRST + i)), LevelAt(i).name);
            // No number for a level not measured.
            EXPECT_EQ(ItemText(dialog, LEVEL_RATING_FIRST + i),
                      TestRating(i) ? "about " + std::to_string(TestRating(i)) : "");
        }
        EXPECT_EQ(Checked(dialog), std::vector<int>{2});
        EXPECT_EQ(ItemText(dialog, ID_LEVEL_PLAYER_RATING), "Your rating: 734, from 3 rated games");
        EXPECT_EQ(ItemText(dialog, ID_LEVEL_NOTE), "Games at this level count for your rating.");
        Finish(End::Cancel);
    }});
}

TEST_F(LevelDialogTest, TheNoteSaysWhichLevelsAreRated) {
    const int unmeasured = FullStrengthLevel() - UNMEASURED_LEVEL_OFFSET;
    RunDialog({[](HWND dialog) {
                   EXPECT_EQ(ItemText(dialog, ID_LEVEL_PLAYER_RATING), "Your rating: none yet");
                   Click(dialog, LEVEL_BUTTON_FIRST + FullStrengthLevel());
               },
               [](HWND dialog) {
                   EXPECT_EQ(ItemText(dialog, ID_LEVEL_NOTE),
                             "Games at Full strength are not rated.");
               },
               [unmeasured](HWND dialog) { Click(dialog, LEVEL_BUTTON_FIRST + unmeasured); },
               [](HWND dialog) {
                   EXPECT_EQ(ItemText(dialog, ID_LEVEL_NOTE),
                             "Not measured yet: its games are not rated.");
                   Finish(End::Cancel);
               }});
}

TEST_F(LevelDialogTest, OkTakesTheChoiceAndTheOtherEndsKeepTheLevel) {
    for (End how : {End::Cancel, End::Esc, End::CloseBox}) {
        SCOPED_TRACE(dialog_test::EndName(how));
        RunDialog({[](HWND dialog) { Click(dialog, LEVEL_BUTTON_FIRST + 5); },
                   [how](HWND) { Finish(how); }});
        EXPECT_EQ(CurrentLevel(*engine), 0);
    }
    RunDialog({[](HWND dialog) { Click(dialog, LEVEL_BUTTON_FIRST + 5); },
               [](HWND) { Finish(End::Enter); }});
    EXPECT_EQ(CurrentLevel(*engine), 5);
    EXPECT_NE(ReadIni().find(std::string("Level=") + LevelAt(5).name), std::string::npos);
}

TEST_F(LevelDialogTest, MatchMyRatingWaitsForARatingThenChoosesTheLevel) {
    // No rating yet: the choice is greyed.
    RunDialog({[](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, ID_LEVEL_MATCH)));
        Finish(End::Cancel);
    }});
    ui.rating.player = {1010, 30};
    RunDialog({[](HWND dialog) {
                   EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, ID_LEVEL_MATCH)));
                   Click(dialog, ID_LEVEL_MATCH);
               },
               [](HWND dialog) {
                   // The level nearest 1010 is marked, and the levels wait for the rating.
                   EXPECT_EQ(Checked(dialog), std::vector<int>{5});
                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, LEVEL_BUTTON_FIRST)));
                   EXPECT_TRUE(IsDlgButtonChecked(dialog, ID_LEVEL_MATCH));
                   EXPECT_EQ(ItemText(dialog, ID_LEVEL_NOTE),
                             "Each new game is played at the level nearest your rating. Games at "
                             "this level count for your rating.");
                   Finish(End::Ok);
               }});
    EXPECT_TRUE(ui.rating.match_my_rating);
    EXPECT_EQ(CurrentLevel(*engine), 5);
    // Unchecked again, the levels are the user's to choose.
    RunDialog({[](HWND dialog) { Click(dialog, ID_LEVEL_MATCH); },
               [](HWND dialog) {
                   EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, LEVEL_BUTTON_FIRST)));
                   Click(dialog, LEVEL_BUTTON_FIRST + 1);
               },
               [](HWND) { Finish(End::Ok); }});
    EXPECT_FALSE(ui.rating.match_my_rating);
    EXPECT_EQ(CurrentLevel(*engine), 1);
}

TEST_F(LevelDialogTest, LevelDialogGolden) {
    SetLevel(*engine, 4);
    ui.rating.player = {987, 14};
    RunDialog({[](HWND dialog) {
        const plat::Framebuffer picture = headless::Snapshot(dialog);
        brisane::testing::ExpectImageMatchesGolden(picture, BRISANE_UI_GOLDEN,
                                                   "LevelDialogGolden_1x", "ui_update_golden");
        brisane::testing::ExpectImageMatchesGolden(brisane::testing::Enlarged(picture, 2),
                                                   BRISANE_UI_GOLDEN, "LevelDialogGolden_2x",
                                                   "ui_update_golden");
        Finish(End::Cancel);
    }});
}

// The Skill menu ----------------------------------------------------------------------------------

std::string Look(HMENU popup, UINT id) {
    const UINT state = GetMenuState(popup, id, MF_BYCOMMAND);
    if (state == UINT(-1)) return "missing";
    std::string s;
    if (state & MF_GRAYED) s += "grey";
    if (state & MF_CHECKED) s += s.empty() ? "checked" : " checked";
    return s.empty() ? "plain" : s;
}

TEST_F(LevelTest, BelowFullStrengthTheSkillMenuGreysDepthEasyAndRandomWithTheirMarksKept) {
    constexpr int SKILL = 3;
    HMENU skill = GetSubMenu(GetMenu(hwnd), SKILL);
    SetRandomPlay(*engine, true);
    SetEasyMode(*engine, false);
    struct MenuCase {
        int level;
        std::vector<std::string> looks;  // Random, Easy, Depth, Time, Level
    };
    const MenuCase cases[] = {
        {0, {"grey checked", "grey", "grey", "plain", "plain"}},
        {FullStrengthLevel(), {"checked", "plain", "plain", "plain", "plain"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(LevelAt(c.level).name);
        SetLevel(*engine, c.level);
        SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(skill), MAKELONG(SKILL, 0));
        std::vector<std::string> looks;
        for (UINT id : {CMD_RANDOM, CMD_EASY, CMD_DEPTH, CMD_TIME, CMD_LEVEL})
            looks.push_back(Look(skill, id));
        EXPECT_EQ(looks, c.looks);
    }
    // The values are kept for full strength.
    EXPECT_TRUE(RandomPlay(*engine));
    EXPECT_FALSE(engine->easy_mode);
    // The new item comes last, after the Skill items as they always were.
    EXPECT_EQ(GetMenuItemCount(skill), 7);
}

}  // namespace
