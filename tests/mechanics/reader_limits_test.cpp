// The readers of outside files stop where no file of theirs goes on: a saved game or a book
// that is endless (a link to /dev/zero), one endless token, or far too large. And the numbers a
// saved game may hold keep the time budget's arithmetic inside 32 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/search.h"
#include "mechanics/book.h"
#include "mechanics/game_file.h"
#include "tests/mechanics/saved_game_support.h"
#include "tests/support/recorder.h"

namespace brisane::testing {
namespace {

namespace fs = std::filesystem;

// Files no reader should read to their end: each made in the test's own directory.
struct EndlessFile {
    const char* what;
    std::string (*make)(const std::string& path);
};

std::string LinkToDevZero(const std::string& path) {
    fs::remove(path);
    fs::create_symlink("/dev/zero", path);
    return path;
}

// Ten million digits without a space or a line end.
std::string TenMegabyteNumber(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::string block(1 << 16, '7');
    for (int i = 0; i < 10000000 / (1 << 16) + 1; ++i)
        std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
    return path;
}

// Two megabytes of short lines: spaces and line ends for a saved game, comments for a book.
std::string TwoMegabytesOfLines(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("e2e4 e7e5\n\n", f);
    for (int i = 0; i < (2 << 20) / 16; ++i) std::fputs(";  a comment   \n", f);
    std::fclose(f);
    return path;
}

const EndlessFile endless_files[] = {
    {"a link to /dev/zero", LinkToDevZero},
    {"a 10 MB line of digits", TenMegabyteNumber},
    {"2 MB of short lines", TwoMegabytesOfLines},
};

TEST(LoadGameFile, EndlessOrHugeFileFailsAndChangesNothing) {
    for (const EndlessFile& f : endless_files) {
        SCOPED_TRACE(f.what);
        const std::string path = f.make(TempPath("endless.chs"));
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        Play(*e, WHITE, {"e4", "c5", "Nf3"});
        const WholeGame before(*e);
        std::string error;
        EXPECT_EQ(LoadGameFile(*e, path.c_str(), &error), 0);
        EXPECT_FALSE(error.empty());
        ASSERT_EQ(display.string_messages.size(), 1u);
        EXPECT_EQ(display.string_messages[0], std::make_pair(STR_LOAD_FAILED, STR_CAPTION));
        ExpectSameGame(WholeGame(*e), before, *e);
        fs::remove(path);
    }
}

// A sound game with white space added where any is allowed, up to far more than any saved game:
// the reader stops at its bound with the fault named.
TEST(LoadGameFile, SoundGameBuriedInWhiteSpaceIsTooLarge) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    Play(*e, WHITE, {"e4"});
    const std::string path = TempPath("spaces.chs");
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
    WriteFile(path, ReadFile(path) + std::string(2 << 20, ' ') + "\n");
    std::string error;
    EXPECT_EQ(LoadGameFile(*e, path.c_str(), &error), 0);
    EXPECT_NE(error.find("larger than any saved game"), std::string::npos) << error;
    fs::remove(path);
}

TEST(LoadOpeningBook, EndlessOrHugeFileIsTooLarge) {
    for (const EndlessFile& f : endless_files) {
        SCOPED_TRACE(f.what);
        const std::string path = f.make(TempPath("endless.boo"));
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        EXPECT_EQ(LoadOpeningBook(*e, path.c_str()), 0);
        ASSERT_EQ(display.string_messages.size(), 1u);
        EXPECT_EQ(display.string_messages[0], std::make_pair(STR_BOOK_TOO_LARGE, STR_CAPTION));
        EXPECT_EQ(e->book, 0);
        EXPECT_FALSE(e->book_block);
        fs::remove(path);
    }
}

// One token alone: an endless one ends the reading with its own result, a long one that ends
// is read as before (its characters past the 98th dropped).
TEST(ReadBookToken, StopsInAnEndlessToken) {
    const std::string path = LinkToDevZero(TempPath("zero.boo"));
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    Move move = 0;
    EXPECT_EQ(ReadBookToken(file, move, WHITE), BOOK_TEXT_TOO_LONG);
    std::fclose(file);

    const std::string long_token = TempPath("long.boo");
    WriteFile(long_token, "e2e4" + std::string(5000, 'x') + " d7d5\n");
    file = std::fopen(long_token.c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadBookToken(file, move, WHITE), 1);
    EXPECT_EQ(move, MakeMove(12, 28));
    EXPECT_EQ(ReadBookToken(file, move, BLACK), 1);
    EXPECT_EQ(move, MakeMove(51, 35));
    std::fclose(file);
}

// A saved game with every number at the edge of what the loader takes, played on by the
// computer under each time control the dialog offers: the budget, ten budgets and the bonus on
// top stay inside 32 bits (under the sanitizers an overflow stops the test).
TEST(LoadGameFile, ExtremeNumbersKeepTheTimeBudgetInRange) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    Play(*e, WHITE, {"e4", "e5", "Nf3"});
    const std::string path = TempPath("extreme.chs");
    for (int32_t clock : {-10000000, 1, 10000000}) {
        for (int16_t moves_left : {-1000, -4, -3, -2, -1, 0, 1, 1000}) {
            for (int16_t overhead : {0, 1}) {
                e->clock_left = {clock, clock};
                e->moves_left = {moves_left, moves_left};
                e->time_overhead = overhead;
                ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
                for (int16_t period : {1, 60}) {
                    SCOPED_TRACE("clock " + std::to_string(clock) + ", moves left " +
                                 std::to_string(moves_left) + ", overhead " +
                                 std::to_string(overhead) + ", period " + std::to_string(period));
                    Recorder quiet;
                    auto g = NewEngine(START_FEN, &quiet);
                    std::string error;
                    ASSERT_EQ(LoadGameFile(*g, path.c_str(), &error), 1) << error;
                    g->period_moves = period;
                    g->max_search_depth = 2;
                    ChooseComputerMove(*g, g->side_to_move, MODE_MOVE);
                    const int64_t budget = g->time_budget;
                    EXPECT_LT(std::abs(12 * budget), int64_t{INT32_MAX});
                    EXPECT_LT(std::abs(int64_t{g->bonus_time} + budget), int64_t{INT32_MAX});
                    EXPECT_EQ(g->game_count, 4);
                }
            }
        }
    }
}

}  // namespace
}  // namespace brisane::testing
