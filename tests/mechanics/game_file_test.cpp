// Saved games, the game listing, and undo.
#include "mechanics/game_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/mechanics/saved_game_support.h"
#include "tests/support/recorder.h"

namespace brisane::testing {
namespace {

namespace fs = std::filesystem;

// A game with both castlings, captures and clocks that differ from a new game's.
void PlayCastlingGame(Engine& e) {
    // Eighteen half-moves: White castles king-side, Black queen-side as the last move, and ed is
    // the capture.
    Play(e, WHITE,
         {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "O-O", "Nf6", "d4", "ed", "Re1", "d6", "Nc3",
          "Bg4", "Bf4", "Qd7", "Qd3", "o-o-o"});
    // Values that no default would give, one of them negative, so a record entry that is dropped,
    // shifted or cut short in a load shows up in the comparison.
    e.game_record[5].score = -37;
    e.game_record[5].depth = 6;
    e.game_record[5].nodes = 1234567;
    // The two sides get different numbers, so White's and Black's values cannot be swapped
    // unnoticed.
    e.clock_left = {241, 199};
    e.moves_left = {51, 52};
    e.castled[BLACK] = 1;
    // Comes after the last move, since callers take a WholeGame of the engine next and the counts
    // must belong to the final board.
    CountKindsOnBoard(e);
}

// Saving and loading --------------------------------------------------------------------------

TEST(SaveGameFile, RoundTripGivesBackTheWholeGame) {
    // Saves a game, plays a different one on the same engine, loads the first back and compares
    // the whole state with the copy taken before the save.
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    PlayCastlingGame(*e);
    // A knight's move out and back after the last castling: positions the repetition counts
    // keep.
    Play(*e, WHITE, {"Nb5", "Nb8", "Nc3", "Nc6"});
    // Needed again, because four more moves were played after PlayCastlingGame made its count.
    CountKindsOnBoard(*e);
    const WholeGame before(*e);
    const std::string path = TempPath("round trip.chs");
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);

    // Another game in between, with other counts, then the saved one again.
    StartNewGame(*e);
    // Leaves another board, record and set of repetition counts behind, so anything the load fails
    // to replace differs from `before`.
    Play(*e, WHITE, {"d4", "Nf6", "c4", "Nc6", "Nc3", "Ng8"});
    ASSERT_EQ(LoadGameFile(*e, path.c_str()), 1);
    ExpectSameGame(WholeGame(*e), before, *e);
    EXPECT_EQ(e->search_depth, 0);
    // A successful load is silent: no message and no warning, but at least one full redraw so that
    // the display shows the new board.
    EXPECT_TRUE(display.string_messages.empty());
    EXPECT_TRUE(display.warnings.empty());
    EXPECT_GE(display.full_redraws, 1);
}

TEST(SaveGameFile, WritesTheNumbersLineByLine) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    Play(*e, WHITE, {"e4"});
    // Set by hand so that the move's line below is the same on every run.
    e->game_record[1].time = 5;
    const std::string path = TempPath("format.chs");
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Four header lines, one line for each of the 64 squares from a1 to h8, and one line for the
    // single move.
    ASSERT_EQ(lines.size(), 69u);
    // The sides are written as 1 for White and 2 for Black, the computer's first; the third number
    // is repetition_start.
    EXPECT_EQ(lines[0], "1 2 1");  // the computer plays White now, the user Black
    EXPECT_EQ(lines[1], "0 0");
    EXPECT_EQ(lines[2], "1 1");
    // Both clocks, then the moves left for White and Black. White has made one move, so 60 has
    // become 59.
    EXPECT_EQ(lines[3], "300 300 59 60");
    // A square's line is its code and its move count. The code is the piece kind times 256 plus
    // the side code: a rook is kind 4, so 4 * 256 + 1 = 1025. An empty square has code 0.
    EXPECT_EQ(lines[4 + 0], "1025 0");   // White rook on a1
    EXPECT_EQ(lines[4 + 4], "1537 0");   // White king on e1
    EXPECT_EQ(lines[4 + 12], "0 1");     // e2, left once
    EXPECT_EQ(lines[4 + 28], "257 0");   // the pawn on e4
    EXPECT_EQ(lines[4 + 60], "1538 0");  // Black king on e8
    // The move is from-square times 256 plus to-square: e2 is 12 and e4 is 28, so 12 * 256 + 28 =
    // 3100. Then come score, depth, nodes, time, and the kind and side code of a captured piece, 0
    // 0 for none.
    EXPECT_EQ(lines[68], "3100 0 0 0 5 0 0");
}

// The saved game goes to the path chosen, not to a bare name in the current directory.
TEST(SaveGameFile, WritesToTheChosenPath) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    const std::string path = TempPath("sub dir/chosen.chs");
    // The test makes the directory itself, so the save has only to create the file in it.
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(fs::exists("chosen.chs"));
}

TEST(SaveGameFile, FailureSaysNotSaved) {
    // Two different failures: the first path cannot be opened because its directory does not
    // exist, while /dev/full opens normally and then refuses the data as a full disk would. A
    // writer that checks only the opening would pass the first and fail the second.
    for (const char* path : {"/nonexistent-brisane-dir/game.chs", "/dev/full"}) {
        SCOPED_TRACE(path);
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        // /dev/full is not found on every platform, so its case is skipped where it is absent.
        if (std::string(path) == "/dev/full" && !fs::exists(path)) continue;
        EXPECT_EQ(SaveGameFile(*e, path), 0);
        EXPECT_EQ(display.warnings, std::vector<std::string>{"Not saved"});
    }
}

TEST(LoadGameFile, RunningWhiteClockMeansTimeControl) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    e->time_control_on = 0;
    const std::string path = TempPath("clock.chs");
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
    // Switched off again and the clocks emptied after the save, so the values checked below can
    // come only from the load: White's saved 300 seconds turn time control on although it was off
    // when the game was saved.
    e->time_control_on = 0;
    e->clock_left = {0, 0};
    ASSERT_EQ(LoadGameFile(*e, path.c_str()), 1);
    EXPECT_EQ(e->time_control_on, 1);
    EXPECT_EQ(e->clock_left[WHITE], 300);
}

// A pawn's double step as the last move leaves the en passant capture open after loading.
TEST(LoadGameFile, KeepsTheEnPassantRightOfTheLastMove) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    Play(*e, WHITE, {"e4", "Nf6", "e5", "d5"});
    const std::string path = TempPath("en passant.chs");
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
    StartNewGame(*e);
    ASSERT_EQ(LoadGameFile(*e, path.c_str()), 1);
    // The square behind the pawn that went from d7 to d5, not the pawn's own square.
    EXPECT_EQ(e->ep_square, Sq("d6"));
    // Playing the capture proves that the right can be used: White moves to d6 and the pawn on d5
    // must be gone.
    EXPECT_EQ(EnterUserMove(*e, "ed6", ENTER_PLAY), 1);
    EXPECT_EQ(e->side_on[Sq("d5")], NEUTRAL);
}

// Damaged saved games ---------------------------------------------------------------------------

// A sound saved game (1. e4 e5 2. Nf3, the user plays Black) as lines; each case damages it.
std::vector<std::string> SoundFileLines() {
    // The header: the computer plays White, the user Black, repetition_start is 3, and after two
    // White moves and one Black move 58 and 59 of 60 moves are left.
    std::vector<std::string> lines = {"1 2 3", "0 0", "1 1", "280 290 58 59"};
    const char* back = "RNBQKBNR";
    for (int q = 0; q < 64; ++q) {
        const int row = q / 8;
        const int col = q % 8;
        int code = 0;
        // The leading space in " PNBRQK" makes a letter's offset equal to its piece kind. R is at
        // offset 4, which gives 1024, and the side added below makes that 1025 on a1 and 1026 on
        // a8.
        if (row == 0 || row == 7) code = (std::strchr(" PNBRQK", back[col]) - " PNBRQK") * 256;
        if (row == 1 || row == 6) code = PAWN * 256;
        // At this point only the four home rows hold pieces, so the row alone tells the side.
        // Empty squares must keep code 0 and get no side.
        if (code) code += row < 2 ? 1 : 2;
        int moved = 0;
        // The three moves are applied by hand on top of the initial position: each square a piece
        // left counts one move and is emptied, and the arrival squares are filled afterwards.
        // Board, move counts and the move lines below must agree, or the file would not be sound.
        if (q == Sq("e2") || q == Sq("e7") || q == Sq("g1")) moved = 1;
        if (q == Sq("e2") || q == Sq("e7") || q == Sq("g1")) code = 0;
        if (q == Sq("e4")) code = PAWN * 256 + 1;
        if (q == Sq("e5")) code = PAWN * 256 + 2;
        if (q == Sq("f3")) code = KNIGHT * 256 + 1;
        lines.push_back(std::to_string(code) + " " + std::to_string(moved));
    }
    lines.push_back("3100 0 0 0 12 0 0");
    // e7 is 52 and e5 is 36, so 52 * 256 + 36 = 13348. Its score, depth, nodes and time are all
    // non-zero to show that they reach the record.
    lines.push_back("13348 -20 5 4711 8 0 0");
    lines.push_back("1557 0 0 0 3 0 0");
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Guards the damage tests below: their refusals mean something only if the file loads when nothing
// is damaged.
TEST(LoadGameFile, SoundFixtureLoads) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    const std::string path = TempPath("sound.chs");
    WriteFile(path, Join(SoundFileLines()));
    // Starts non-empty, so the check for "" shows that a successful load clears the text.
    std::string error = "x";
    ASSERT_EQ(LoadGameFile(*e, path.c_str(), &error), 1) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(e->game_count, 3);
    EXPECT_EQ(e->computer_side, WHITE);
    EXPECT_EQ(e->opponent_side, BLACK);
    EXPECT_EQ(e->piece_on[Sq("f3")], KNIGHT);
    EXPECT_EQ(e->game_record[2].nodes, 4711);
    EXPECT_EQ(e->clock_left[BLACK], 290);
    EXPECT_EQ(e->repetition_start, 3);

    // Any white space separates the numbers: carriage returns, tabs, several numbers a line.
    std::string text;
    // The separator depends on the length of the text so far: a tab when it divides by 3,
    // otherwise a carriage return and line feed. The lengths run 0, 6, 10, so the first three
    // header lines end up on one line of text.
    for (const std::string& line : SoundFileLines())
        text += line + (text.size() % 3 ? "\r\n" : "\t");
    WriteFile(path, text);
    Recorder again;
    auto f = NewEngine(START_FEN, &again);
    ASSERT_EQ(LoadGameFile(*f, path.c_str(), &error), 1) << error;
    EXPECT_EQ(f->game_count, 3);
    // Equal hash keys show that the other spacing led to the same position.
    EXPECT_EQ(f->hash_key, e->hash_key);
}

// Each kind of damage: the current game stays exactly as it was and the user is told.
TEST(LoadGameFile, DamagedFilesChangeNothing) {
    struct Case {
        const char* damage;
        int line;               // 0-based line to replace, or -1
        const char* text;       // its replacement ("" removes the line)
        int cut_after_lines;    // when > 0: keep only that many lines
        const char* appended;   // extra text at the end
        const char* error_has;  // a piece of the error text that names the fault
    };
    // Line numbers in the file: a square's line is 4 plus its index, and the moves begin at 4 + 64
    // = 68.
    const int a1 = 4, e1 = 4 + 4, d2 = 4 + 11, move1 = 68, move3 = 70;
    // The numbers follow the file's codes. Square code 1793 is 7 * 256 + 1, a kind past the king's
    // 6. Move 19484 is 76 * 256 + 28, from a square past 63, and 3136 is 12 * 256 + 64, to one.
    // Move 3108 is e2 to e5: both squares exist, so only its conflict with the board can refuse
    // it.
    const Case cases[] = {
        {"ends in the header", -1, "", 3, "", "ends before"},
        {"ends in the board", -1, "", 40, "", "ends before"},
        {"entry cut short", move3, "1557 0 0 0", 0, "", "ends before"},
        {"text instead of a number", 2, "1 one", 0, "", "not a number"},
        {"text in the board", d2, "257 x", 0, "", "not a number"},
        {"text in a move", move1, "3100 0 0 0 12 0 none", 0, "", "not a number"},
        {"binary junk", -1, "", 0, "\x01\xff\x7f", "not a number"},
        {"a number too large", 3, "99999999999 290 58 59", 0, "", "out of range"},
        {"a clock no game reaches", 3, "300 2000000000 58 59", 0, "", "Black's clock is out"},
        {"a time overhead never charged", 2, "1 2", 0, "", "time overhead is out"},
        {"a negative time overhead", 2, "1 -1", 0, "", "time overhead is out"},
        {"more moves left than a period gives", 3, "280 290 1001 59", 0, "", "moves left is out"},
        {"fewer moves left than a game reaches", 3, "280 290 58 -1001", 0, "", "moves left is out"},
        {"a move count past any game", a1, "1025 1001", 0, "", "move count of square a1 is out"},
        {"a negative move count", a1, "1025 -1", 0, "", "move count of square a1 is out"},
        {"a depth past the deepest search", move1, "3100 0 30 0 12 0 0", 0, "", "depth is out"},
        {"an irreversible move past the longest game", 0, "1 2 473", 0, "", "irreversible move"},
        {"piece kind 7", a1, "1793 0", 0, "", "piece kind"},
        {"side code 3", a1, "1027 0", 0, "", "side code"},
        {"negative square code", a1, "-1 0", 0, "", "out of range"},
        {"side code out of range in the header", 0, "3 2 3", 0, "", "out of range"},
        {"captured kind out of range", move1, "3100 0 0 0 12 6 0", 0, "", "out of range"},
        {"marked captured kind out of range", move1, "3100 0 0 0 12 14 0", 0, "", "out of range"},
        {"captured side code out of range", move1, "3100 0 0 0 12 0 3", 0, "", "out of range"},
        {"from-square off the board", move1, "19484 0 0 0 12 0 0", 0, "", "square off"},
        {"to-square off the board", move1, "3136 0 0 0 12 0 0", 0, "", "square off"},
        {"no White king", e1, "0 0", 0, "", "White has 0 kings"},
        {"two Black kings", 4 + 59, "1538 0", 0, "", "Black has 2 kings"},
        {"too many entries", -1, "", 0, nullptr, "more than 472"},
        {"a move that does not fit the board", move1, "3108 0 0 0 12 0 0", 0, "", "fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::vector<std::string> lines = SoundFileLines();
        // The line is replaced before the list is cut and joined, so an index always refers to the
        // sound file's lines.
        if (c.line >= 0) lines[c.line] = c.text;
        if (c.cut_after_lines > 0) lines.resize(c.cut_after_lines);
        std::string text = Join(lines);
        if (c.appended) {
            text += c.appended;
        } else {
            // A null `appended` asks for 480 more moves. With the three already there that is 483,
            // past the limit of 472.
            for (int i = 0; i < 480; ++i) text += "3100 0 0 0 0 0 0\n";
        }
        const std::string path = TempPath("damaged.chs");
        WriteFile(path, text);

        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        // The load meets a game in progress with castlings, a capture and hand-set clocks, so even
        // a partly applied file would leave a trace.
        PlayCastlingGame(*e);
        const WholeGame before(*e);
        std::string error;
        EXPECT_EQ(LoadGameFile(*e, path.c_str(), &error), 0);
        EXPECT_NE(error.find(c.error_has), std::string::npos) << error;
        // One message per failed load, not one for each fault found. The ASSERT also keeps the
        // index below within the vector.
        ASSERT_EQ(display.string_messages.size(), 1u);
        EXPECT_EQ(display.string_messages[0], std::make_pair(STR_LOAD_FAILED, STR_CAPTION));
        ExpectSameGame(WholeGame(*e), before, *e);
    }
}

TEST(LoadGameFile, MissingFileChangesNothing) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    PlayCastlingGame(*e);
    const WholeGame before(*e);
    // Called without an error string, which is optional; the user is told through the display all
    // the same.
    EXPECT_EQ(LoadGameFile(*e, TempPath("no such game.chs").c_str()), 0);
    ASSERT_EQ(display.string_messages.size(), 1u);
    EXPECT_EQ(display.string_messages[0], std::make_pair(STR_LOAD_FAILED, STR_CAPTION));
    ExpectSameGame(WholeGame(*e), before, *e);
}

// The longest game the program plays (472 moves) loads, and is over: no search may start
// behind it.
TEST(LoadGameFile, LongestGameLoadsAsFinished) {
    std::vector<std::string> lines = SoundFileLines();
    // Keeps the header and the board lines, which are rewritten below, and drops the three moves.
    lines.resize(68);
    // Knights out and back: g1f3 g8f6 f3g1 f6g8, over and over, from the initial position.
    for (int q = 0; q < 64; ++q) {
        const int row = q / 8;
        int code = initial_piece_on[q] * 256;
        if (code) code += row < 2 ? 1 : 2;
        lines[4 + q] =
            std::to_string(code) + " " +
            std::to_string(q == Sq("g1") || q == Sq("g8") || q == Sq("f3") || q == Sq("f6") ? 118
                                                                                            : 0);
    }
    const char* cycle[] = {"1557 0 0 0 0 0 0", "15917 0 0 0 0 0 0", "5382 0 0 0 0 0 0",
                           "11582 0 0 0 0 0 0"};
    // 472 divides by 4, so the last round is complete and the game ends on the initial position,
    // as the board lines say.
    for (int i = 0; i < 472; ++i) lines.push_back(cycle[i % 4]);
    const std::string path = TempPath("longest.chs");
    WriteFile(path, Join(lines));
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    std::string error;
    ASSERT_EQ(LoadGameFile(*e, path.c_str(), &error), 1) << error;
    EXPECT_EQ(e->game_count, 472);
    EXPECT_EQ(e->game_over, 1);
}

// The listing -------------------------------------------------------------------------------------

TEST(WriteGameListing, ThreeMovesInColumns) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    Play(*e, WHITE, {"e4", "e5", "Nf3"});
    // Zero, negative and many-digit values, up to seven digits of nodes, test the alignment of the
    // columns.
    const int16_t scores[] = {0, -35, 1234}, depths[] = {0, 7, 12}, times[] = {12, 9, 4};
    const int32_t nodes[] = {0, 123456, 9876543};
    for (int i = 0; i < 3; ++i) {
        // The record is filled from entry 1, so move i of these arrays belongs in entry i + 1.
        GameRecordEntry& r = e->game_record[i + 1];
        r.score = scores[i];
        r.depth = depths[i];
        r.nodes = nodes[i];
        r.time = times[i];
    }
    const std::string path = TempPath("chess.lst");
    ASSERT_EQ(WriteGameListing(*e, path.c_str()), 1);
    // A byte-for-byte comparison with a stored listing, possible because every number that could
    // vary from run to run was set above.
    EXPECT_EQ(ReadFile(path), ReadFile(std::string(BRISANE_TEST_DATA) + "/three_moves.lst"));
    EXPECT_TRUE(display.warnings.empty());
}

TEST(WriteGameListing, EmptyGameHasTheHeadingOnly) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    const std::string path = TempPath("empty.lst");
    ASSERT_EQ(WriteGameListing(*e, path.c_str()), 1);
    // The heading stands twice on its line, once for each side's column, and the blank lines
    // around it are written even when no move follows.
    EXPECT_EQ(
        ReadFile(path),
        "\n       score  depth   nodes  time                score  depth   nodes  time\n\n\n");
}

TEST(WriteGameListing, FailureSaysCannotWrite) {
    for (const char* path : {"/nonexistent-brisane-dir/game.lst", "/dev/full"}) {
        SCOPED_TRACE(path);
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        if (std::string(path) == "/dev/full" && !fs::exists(path)) continue;
        // Gives the listing a move to write, so the failure is not tested on a heading alone.
        Play(*e, WHITE, {"e4"});
        EXPECT_EQ(WriteGameListing(*e, path), 0);
        // The warning has a fixed text: it says chess.lst whatever path was given.
        EXPECT_EQ(display.warnings, std::vector<std::string>{"Cannot write chess.lst"});
    }
}

// Undo ------------------------------------------------------------------------------------------

// Each case plays `before` and then `undone`; taking back the moves of `undone` one at a time
// must give back the exact position and game after `before`.
TEST(UndoLastMove, RestoresTheExactEarlierPosition) {
    struct Case {
        const char* what;
        const char* fen;
        std::vector<const char*> before;
        std::vector<const char*> undone;
    };
    // Nothing stands between either king and its rooks, so both sides can castle to both sides at
    // once.
    const char* castling = "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R w KQkq - 0 1";
    // The split matters: `before` builds up state that undo must bring back, such as a pawn's long
    // walk to a7 or an open en passant right, and `undone` holds the moves that are taken back.
    const Case cases[] = {
        {"king-side castling", castling, {}, {"O-O"}},
        {"queen-side castling", castling, {"Kf1"}, {"o-o-o"}},
        {"both castlings (Remove)", castling, {}, {"O-O-O", "O-O"}},
        {"capture", START_FEN, {"e4", "d5"}, {"ed5"}},
        {"promotion of a traced pawn",
         "4k3/8/8/8/8/8/P7/4K3 w - - 0 1",
         {"a4", "Kd7", "a5", "Kd6", "a6", "Kd5", "a7", "Kd4"},
         {"a8q"}},
        {"promotion by capture to a knight",
         "1r2k3/8/8/8/8/8/P7/4K3 w - - 0 1",
         {"a4", "Kd7", "a5", "Kd6", "a6", "Kd5", "a7", "Kd4"},
         {"ab8n", "Kc3"}},
        {"Black promotion",
         "4k3/7p/8/8/8/8/8/1K6 b - - 0 1",
         {"h5", "Kc1", "h4", "Kd1", "h3", "Ke1", "h2", "Kf1"},
         {"h1r"}},
        {"queen move onto the last row", "7k/8/8/8/8/8/8/3QK3 w - - 0 1", {"Qd7", "Kg8"}, {"Qd8"}},
        {"promoted queen leaves and comes back",
         "4k3/8/8/8/8/8/P7/4K3 w - - 0 1",
         {"a4", "Kd7", "a5", "Kd6", "a6", "Kd5", "a7", "Kd4", "a8q", "Kd3", "Qb7", "Kd4"},
         {"Qb8"}},
        {"en passant by White (Remove)",
         "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1",
         {"d5"},
         {"ed6", "Kf7"}},
        {"en passant by Black", "4k3/8/8/8/5p2/8/6P1/4K3 w - - 0 1", {"g4"}, {"fg3"}},
        {"double step (the right to capture comes back)",
         "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1",
         {"d5"},
         {"Kd2", "Kd7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder display;
        auto e = NewEngine(c.fen, &display);
        // The FEN's side field decides who begins; from there the sides alternate through both
        // move lists.
        Side side = std::string(c.fen).find(" b ") != std::string::npos ? BLACK : WHITE;
        // Undo gives a move back to moves_left only under time control, so it is on for the counts
        // to match the earlier states.
        e->time_control_on = 1;
        e->moves_left = {40, 40};
        // states[0] is the game after `before`, and states[i] the game after i moves of `undone`.
        // Taking back move i must therefore lead to states[i - 1].
        std::vector<WholeGame> states;
        for (const char* text : c.before) {
            Play(*e, side, {text});
            side = opponent_of[side];
        }
        CountKindsOnBoard(*e);
        states.emplace_back(*e);
        for (const char* text : c.undone) {
            Play(*e, side, {text});
            side = opponent_of[side];
            CountKindsOnBoard(*e);
            states.emplace_back(*e);
        }
        for (size_t i = c.undone.size(); i > 0; --i) {
            // Wrong on purpose: undo has to reopen a finished game and clear the search depth,
            // which would go unnoticed if both were 0 already.
            e->game_over = 1;
            e->search_depth = 5;
            UndoLastMove(*e);
            SCOPED_TRACE("after taking back " + std::string(c.undone[i - 1]));
            WholeGame now(*e);
            // The last irreversible move stays where it was, and the repetition counts as they
            // are: undo leaves them alone.
            WholeGame expected = states[i - 1];
            expected.repetition_start = now.repetition_start;
            ExpectSameGame(now.WithoutRepetitionCounts(), expected.WithoutRepetitionCounts(), *e);
            EXPECT_EQ(e->game_over, 0);
            EXPECT_EQ(e->search_depth, 0);
        }
    }
}

// Taking back a move swaps the sides: the side whose move it was is the user's, and its count of
// moves left goes up again.
TEST(UndoLastMove, GivesTheMoveBackToItsMover) {
    // Follows the two counts through a game of two half-moves: 40 and 40 become 39 and 39, then
    // the undo of e5 gives Black 40 and the undo of e4 gives White 40.
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    e->moves_left = {40, 40};
    Play(*e, WHITE, {"e4", "e5"});
    // After a move the side that made it belongs to the computer and the user has the turn, which
    // is why undo has to swap the sides.
    ASSERT_EQ(e->computer_side, BLACK);
    UndoLastMove(*e);
    EXPECT_EQ(e->opponent_side, BLACK);
    EXPECT_EQ(e->computer_side, WHITE);
    EXPECT_EQ(e->moves_left[BLACK], 40);
    EXPECT_EQ(e->moves_left[WHITE], 39);
    UndoLastMove(*e);
    EXPECT_EQ(e->opponent_side, WHITE);
    EXPECT_EQ(e->moves_left[WHITE], 40);
    EXPECT_EQ(e->game_count, 0);
    EXPECT_EQ(PositionToFen(*e, WHITE), START_FEN);
    // Without a time control the count is not given back.
    e->time_control_on = 0;
    // The move still costs White one, 40 to 39, with time control off, but undo leaves it at 39.
    Play(*e, WHITE, {"d4"});
    UndoLastMove(*e);
    EXPECT_EQ(e->moves_left[WHITE], 39);
}

}  // namespace
}  // namespace brisane::testing
