// The opening book: reading the file into its block, and choosing a book move.
#include "mechanics/book.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/movegen.h"
#include "mechanics/notation.h"
#include "tests/support/board_text.h"
#include "tests/support/recorder.h"

namespace brisane::testing {
namespace {

namespace fs = std::filesystem;

std::string TempPath(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("brisane_book_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return (dir / name).string();
}

std::string WriteBook(const std::string& text, const std::string& name = "test.boo") {
    const std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

Move M(const char* text) {
    return MakeMove(Sq(text), Sq(text + 2));
}

std::string MoveText(Move m) {
    if (m == BOOK_BAD_MOVE) return "(bad)";
    std::string s;
    for (int q : {MoveFrom(m), MoveTo(m)}) {
        s += static_cast<char>('a' + q % 8);
        s += static_cast<char>('1' + q / 8);
    }
    return s;
}

// The book's lines in list order, as move texts.
std::vector<std::string> BookLines(const Engine& e) {
    std::vector<std::string> lines;
    for (uint32_t line = FirstBookLine(e); line != BOOK_NO_LINE; line = NextBookLine(e, line)) {
        std::string text;
        for (const Move* m = BookLineMoves(e, line); *m; ++m) {
            if (!text.empty()) text += ' ';
            text += MoveText(*m);
        }
        lines.push_back(text);
    }
    return lines;
}

// Plays the moves of a book line as user moves, each side in turn; the user is left to move.
void PlayMoves(Engine& e, const std::vector<const char*>& texts) {
    Side side = WHITE;
    for (const char* text : texts) {
        e.opponent_side = side;
        e.computer_side = opponent_of[side];
        ASSERT_EQ(EnterUserMove(e, text, ENTER_PLAY), 1) << text << BoardText(e);
        side = opponent_of[side];
    }
    e.opponent_side = opponent_of[side];
    e.computer_side = side;
}

// Reading tokens ---------------------------------------------------------------------------------

TEST(ReadBookToken, ReadsMovesCastlingAndEndMarkers) {
    struct Case {
        const char* what;
        const char* text;
        Side side;
        std::vector<int> results;  // what each call returns
        std::vector<Move> moves;   // the moves of the calls that return 1
    };
    const Move bad = BOOK_BAD_MOVE;
    const Case cases[] = {
        {"coordinate moves", "e2e4 e7e5\n", WHITE, {1, 1, -1}, {M("e2e4"), M("e7e5")}},
        {"spaces before and between",
         "   e2e4    g1f3 \n",
         WHITE,
         {1, 1, 0, -1},
         {M("e2e4"), M("g1f3")}},
        {"characters after the fourth",
         "e2e4xyz g1f3+\n",
         WHITE,
         {1, 1, -1},
         {M("e2e4"), M("g1f3")}},
        {"carriage return and line feed", "e2e4\r\n\r\n", WHITE, {1, 0, -1}, {M("e2e4")}},
        {"empty line ends a line", "e2e4\n\ne7e5\n", WHITE, {1, 0, 1, -1}, {M("e2e4"), M("e7e5")}},
        {"line of spaces ends a line", "e2e4\n   \n", WHITE, {1, 0, -1}, {M("e2e4")}},
        {"comment skips the rest",
         "e2e4 ; e7e5 d7d5\ng1f3\n",
         WHITE,
         {1, 0, 1, -1},
         {M("e2e4"), M("g1f3")}},
        {"bang comment", "! any text\ne2e4\n", WHITE, {0, 1, -1}, {M("e2e4")}},
        {"one character skips the rest",
         "e2e4 x e7e5\ng1f3\n",
         WHITE,
         {1, 0, 1, -1},
         {M("e2e4"), M("g1f3")}},
        {"castling king side for White", "o-o\n", WHITE, {1, -1}, {M("e1g1")}},
        {"castling king side for Black", "o-o\n", BLACK, {1, -1}, {M("e8g8")}},
        {"castling queen side for White", "o-o-o\n", WHITE, {1, -1}, {M("e1c1")}},
        {"castling queen side for Black", "o-o-o\n", BLACK, {1, -1}, {M("e8c8")}},
        {"upper-case castling is malformed", "O-O\n", WHITE, {1, -1}, {bad}},
        {"a tab is part of the token", "e2e4\te7e5\n", WHITE, {1, -1}, {M("e2e4")}},
        {"a leading tab spoils the token", "\te2e4\n", WHITE, {1, -1}, {bad}},
        {"two characters", "e2\n", WHITE, {1, -1}, {bad}},
        {"three characters", "e2e\n", WHITE, {1, -1}, {bad}},
        {"file beyond h", "i2i4\n", WHITE, {1, -1}, {bad}},
        {"rank 0", "a0a1\n", WHITE, {1, -1}, {bad}},
        {"rank 9", "e7e9\n", WHITE, {1, -1}, {bad}},
        {"upper-case squares", "E2E4\n", WHITE, {1, -1}, {bad}},
        {"dashed move", "e2-e4\n", WHITE, {1, -1}, {bad}},
        {"token cut by the end of the file", "e2e4 e7e5", WHITE, {1, -1}, {M("e2e4")}},
        {"comment cut by the end of the file",
         "e2e4\n; no line end",
         WHITE,
         {1, 0, -1},
         {M("e2e4")}},
        {"empty file", "", WHITE, {-1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* file = std::fopen(WriteBook(c.text).c_str(), "r");
        ASSERT_NE(file, nullptr);
        std::vector<Move> moves;
        for (size_t i = 0; i < c.results.size(); ++i) {
            Move move = 0;
            EXPECT_EQ(ReadBookToken(file, move, c.side), c.results[i]) << "call " << i;
            if (c.results[i] == 1) moves.push_back(move);
        }
        std::fclose(file);
        EXPECT_EQ(moves, c.moves);
    }
}

// A malformed token reads as squares off the board: it can match no move of any game.
TEST(ReadBookToken, MalformedTokensMatchNoGameMove) {
    EXPECT_GE(MoveFrom(BOOK_BAD_MOVE), 64);
    EXPECT_GE(MoveTo(BOOK_BAD_MOVE), 64);
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    // The second move of every line is malformed; the game e2e4 e7e5 continues none of them.
    const std::string path =
        WriteBook("e2e4 E7E5 g1f3\n\ne2e4 e7e\tg1f3\n\ne2e4 e7e9 g1f3\n\ne2e4 -7e5 g1f3\n\n");
    ASSERT_EQ(LoadOpeningBook(*e, path.c_str()), 1);
    PlayMoves(*e, {"e2e4", "e7e5"});
    GenerateAllMoves(*e, WHITE, 1);
    Move hint = 1;
    ChooseBookMove(*e, hint);
    EXPECT_EQ(e->book, 0);
    EXPECT_EQ(hint, 1);  // no line was a candidate
}

// Loading ----------------------------------------------------------------------------------------

TEST(LoadOpeningBook, LinesGoToTheHeadOfTheList) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    const std::string path = WriteBook(
        "; three lines and a comment\n"
        "e2e4 e7e5 g1f3\n\n"
        "d2d4\nd7d5 c2c4 ; a line over two text lines\n"
        "c2c4 o-o e1g1 o-o-o\n"
        "\n\n\n");
    ASSERT_EQ(LoadOpeningBook(*e, path.c_str()), 1);
    EXPECT_EQ(e->book, 1);
    EXPECT_EQ(BookLines(*e), (std::vector<std::string>{"c2c4 e8g8 e1g1 e8c8", "d2d4 d7d5 c2c4",
                                                       "e2e4 e7e5 g1f3"}));
    // 8 bytes per line and 2 per move and terminator.
    EXPECT_EQ(e->book_used, 3 * 8 + 2 * (4 + 3 + 3 + 3));
    EXPECT_TRUE(display.string_messages.empty());
}

TEST(LoadOpeningBook, LastLineWithoutEndMarkerIsLost) {
    for (const char* text : {"e2e4 e7e5\nd2d4 d7d5\n", "e2e4 e7e5\n\nd2d4 d7d5"}) {
        SCOPED_TRACE(text);
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        LoadOpeningBook(*e, WriteBook(text).c_str());
        const std::vector<std::string> lines = BookLines(*e);
        EXPECT_EQ(lines.size(), text[10] == '\n' ? 1u : 0u);
        EXPECT_TRUE(display.string_messages.empty());
    }
}

// Ten-move lines cost 8 + 22 = 30 bytes: 1092 fit in 32760 bytes, the 1093rd's node would bring
// the total to 32768, which the block no longer gives.
TEST(LoadOpeningBook, BlockHoldsAtMost32767Bytes) {
    std::string line = "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 e2e4 e7e5\n\n";
    std::string text;
    for (int i = 0; i < 1092; ++i) text += line;
    {
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        ASSERT_EQ(LoadOpeningBook(*e, WriteBook(text, "1092.boo").c_str()), 1);
        EXPECT_EQ(e->book_used, 32760u);
        EXPECT_EQ(BookLines(*e).size(), 1092u);
        EXPECT_TRUE(display.string_messages.empty());
    }
    text += line;
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    EXPECT_EQ(LoadOpeningBook(*e, WriteBook(text, "1093.boo").c_str()), 0);
    EXPECT_EQ(display.string_messages,
              (std::vector<std::pair<int, int>>{{STR_BOOK_TOO_LARGE, STR_CAPTION}}));
    EXPECT_EQ(e->book, 0);
    EXPECT_EQ(e->book_used, 0u);
    EXPECT_TRUE(BookLines(*e).empty());
}

TEST(LoadOpeningBook, Warnings) {
    {
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        EXPECT_EQ(LoadOpeningBook(*e, TempPath("missing.boo").c_str()), 0);
        EXPECT_EQ(display.string_messages,
                  (std::vector<std::pair<int, int>>{{STR_BOOK_NOT_FOUND, STR_CAPTION}}));
        EXPECT_EQ(e->book, 0);
    }
    {
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        e->allocate_block = [](size_t bytes, int block) {
            return block == BOOK_BLOCK ? nullptr : ZeroFilledBlock(bytes, block);
        };
        EXPECT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5\n\n").c_str()), 0);
        EXPECT_EQ(display.string_messages,
                  (std::vector<std::pair<int, int>>{{STR_BOOK_TOO_LARGE, STR_CAPTION}}));
        EXPECT_EQ(e->book, 0);
    }
}

// Over-long lines and tokens are cut, never written past their buffers.
TEST(LoadOpeningBook, LongLinesAndTokensAreCut) {
    std::string line;
    for (int i = 0; i < 151; ++i) line += i % 2 ? "g8f6 " : "g1f3 ";
    const std::string long_token = "e2e4" + std::string(500, 'x');
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook(line + "\n\n" + long_token + " o-o\n\n").c_str()), 1);
    const std::vector<std::string> lines = BookLines(*e);
    ASSERT_EQ(lines.size(), 2u);
    // The line after the long one starts again with White: its castling is Black's.
    EXPECT_EQ(lines[0], "e2e4 e8g8");
    EXPECT_EQ(lines[1].size(), 99u * 5 - 1);  // 99 moves kept
}

// Bytes that are not text at all: no crash, no overrun, and every stored move is either on the
// board or the malformed move.
TEST(LoadOpeningBook, BinaryFileLoadsWithoutHarm) {
    std::string junk;
    uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        junk += static_cast<char>(state >> 24);
    }
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    LoadOpeningBook(*e, WriteBook(junk, "junk.boo").c_str());
    for (uint32_t line = FirstBookLine(*e); line != BOOK_NO_LINE; line = NextBookLine(*e, line))
        for (const Move* m = BookLineMoves(*e, line); *m; ++m)
            EXPECT_TRUE(*m == BOOK_BAD_MOVE || (MoveFrom(*m) < 64 && MoveTo(*m) < 64));
    EXPECT_LT(e->book_used, BOOK_BLOCK_SIZE);
}

// Without a path the book is the one beside the running program (the build copies it there).
TEST(LoadOpeningBook, FindsTheBookBesideTheProgram) {
    EXPECT_EQ(BookFilePath("/opt/brisane"), "/opt/brisane/brisane.boo");
    EXPECT_EQ(BookFilePath("/"), "/brisane.boo");
    const std::string beside = BookFilePath(ProgramDirectory());
    ASSERT_TRUE(fs::exists(beside)) << beside;
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*e), 1);
    auto shipped = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*shipped, BRISANE_TEST_DATA "/brisane.boo"), 1);
    EXPECT_EQ(BookLines(*e), BookLines(*shipped));
}

TEST(FreeOpeningBook, ReleasesEverything) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5\n\n").c_str()), 1);
    FreeOpeningBook(*e);
    EXPECT_EQ(e->book, 0);
    EXPECT_EQ(e->book_used, 0u);
    EXPECT_EQ(FirstBookLine(*e), BOOK_NO_LINE);
    FreeOpeningBook(*e);  // twice is harmless
}

// Choosing a book move ---------------------------------------------------------------------------

// With three lines continuing the game, each is chosen about a third of the time; the hint is
// the chosen line's next move.
TEST(ChooseBookMove, MatchingLinesAreEquallyLikely) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5 g1f3\n\n"
                                            "e2e4 c7c5 g1f3\n\n"
                                            "d2d4 d7d5 c2c4\n\n"
                                            "e2e4 e7e6 d2d4\n\n")
                                      .c_str()),
              1);
    PlayMoves(*e, {"e2e4"});
    ASSERT_EQ(e->computer_side, BLACK);
    std::map<std::string, int> chosen;
    // The calendar second seeds the choice. From one second to the next the first draw moves by
    // about 3.3, so a fair sample spans several of its 10000-second rounds.
    constexpr int DRAWS = 30000;
    for (int i = 0; i < DRAWS; ++i) {
        display.now = 1000000 + i;
        GenerateAllMoves(*e, BLACK, 1);
        Move hint = 0;
        ChooseBookMove(*e, hint);
        ASSERT_EQ(e->book, 1);
        const TreeEntry& best = e->tree[0];
        ASSERT_EQ(best.score, 0);
        const std::string move = MoveText(MakeMove(best.from, best.to));
        ++chosen[move];
        EXPECT_EQ(MoveText(hint), move == "e7e6" ? "d2d4" : "g1f3");
    }
    ASSERT_EQ(chosen.size(), 3u);
    for (const auto& [move, count] : chosen) {
        SCOPED_TRACE(move);
        EXPECT_GT(count, DRAWS / 3 - DRAWS / 30);
        EXPECT_LT(count, DRAWS / 3 + DRAWS / 30);
    }
}

TEST(ChooseBookMove, FirstMoveFromTheBook) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5\n\ne2e4 c7c5\n\n").c_str()), 1);
    e->computer_side = WHITE;
    GenerateAllMoves(*e, WHITE, 1);
    Move hint = 0;
    ChooseBookMove(*e, hint);
    EXPECT_EQ(e->book, 1);
    EXPECT_EQ(MakeMove(e->tree[0].from, e->tree[0].to), M("e2e4"));
    EXPECT_TRUE(hint == M("e7e5") || hint == M("c7c5"));
}

// No line continues the game: nothing is marked and the book is released.
TEST(ChooseBookMove, ReleasesTheBookWhenNoLineContinues) {
    struct Case {
        const char* what;
        const char* book;
        std::vector<const char*> game;
        Move hint;  // afterwards; 77 = left alone (no candidate)
    };
    const Case cases[] = {
        {"no line agrees with the game",
         "e2e4 e7e5 g1f3\n\ne2e4 c7c5 g1f3\n\n",
         {"e2e4", "d7d5"},
         77},
        {"the only line has ended", "e2e4 e7e5\n\n", {"e2e4", "e7e5"}, 0},
        {"the line's move is not legal here", "e2e4 e7e5 e4e5\n\n", {"e2e4", "e7e5"}, 0},
        {"the game is longer than every line", "e2e4\n\n", {"e2e4", "e7e5"}, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder display;
        auto e = NewEngine(START_FEN, &display);
        ASSERT_EQ(LoadOpeningBook(*e, WriteBook(c.book).c_str()), 1);
        PlayMoves(*e, c.game);
        GenerateAllMoves(*e, e->computer_side, 1);
        Move hint = 77;
        ChooseBookMove(*e, hint);
        EXPECT_EQ(e->book, 0);
        EXPECT_EQ(e->book_used, 0u);
        EXPECT_EQ(FirstBookLine(*e), BOOK_NO_LINE);
        EXPECT_LT(e->tree[0].score, 0);
        EXPECT_EQ(hint, c.hint);
    }
}

// A line that ends exactly where the game stands takes part in the draw: when it wins, nothing
// is marked and the book is released although another line goes on.
TEST(ChooseBookMove, EndedLineCanWinTheDraw) {
    int released = 0, continued = 0;
    for (int second = 0; second < 200; ++second) {
        Recorder display;
        display.now = 7000 + second;
        auto e = NewEngine(START_FEN, &display);
        ASSERT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5\n\ne2e4 e7e5 g1f3\n\n").c_str()), 1);
        PlayMoves(*e, {"e2e4", "e7e5"});
        GenerateAllMoves(*e, WHITE, 1);
        Move hint = 0;
        ChooseBookMove(*e, hint);
        if (e->book) {
            ++continued;
            EXPECT_EQ(MakeMove(e->tree[0].from, e->tree[0].to), M("g1f3"));
        } else {
            ++released;
        }
    }
    EXPECT_GT(released, 50);
    EXPECT_GT(continued, 50);
}

// The only candidate drawing 0 (one chance in 32768) chooses nothing: the book is released.
TEST(ChooseBookMove, ZeroDrawChoosesNothing) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    uint32_t seed = 0;
    for (;; ++seed) {
        SeedRandom(*e, seed);
        if (NextRandom(*e) == 0) break;
    }
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5\n\n").c_str()), 1);
    e->computer_side = WHITE;
    GenerateAllMoves(*e, WHITE, 1);
    display.now = static_cast<int32_t>(seed);
    Move hint = 0;
    ChooseBookMove(*e, hint);
    EXPECT_EQ(e->book, 0);
    display.now = static_cast<int32_t>(seed + 1);
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook("e2e4 e7e5\n\n").c_str()), 1);
    GenerateAllMoves(*e, WHITE, 1);
    ChooseBookMove(*e, hint);
    EXPECT_EQ(e->book, 1);
}

// A book move that promotes marks all four promotions; the queen, generated first, comes first.
TEST(ChooseBookMove, PromotionPicksTheQueen) {
    Recorder display;
    auto e = NewEngine("4k3/P7/8/8/8/8/8/4K3 w - - 0 1", &display);
    ASSERT_EQ(LoadOpeningBook(*e, WriteBook("a7a8 e8d7\n\n").c_str()), 1);
    e->computer_side = WHITE;
    GenerateAllMoves(*e, WHITE, 1);
    Move hint = 0;
    ChooseBookMove(*e, hint);
    ASSERT_EQ(e->book, 1);
    EXPECT_EQ(MakeMove(e->tree[0].from, e->tree[0].to), M("a7a8"));
    EXPECT_EQ(e->tree[0].flags & (FLAG_PROMOTION | PROMOTION_KIND_MASK), FLAG_PROMOTION | QUEEN);
    int marked = 0;
    for (int i = e->tree_start[1]; i < e->tree_start[2]; ++i) marked += e->tree[i].score == 0;
    EXPECT_EQ(marked, 4);
    EXPECT_EQ(hint, M("e8d7"));
}

// The shipped book
// ----------------------------------------------------------------------------------

std::vector<std::string> ShippedBookTextLines() {
    std::ifstream in(BRISANE_TEST_DATA "/brisane.boo");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line of the shipped book is legal from the initial position, and taking its moves back
// one by one gives back every position on the way.
TEST(ShippedBook, EveryLineIsLegal) {
    Recorder display;
    auto loaded = NewEngine(START_FEN, &display);
    ASSERT_EQ(LoadOpeningBook(*loaded, BRISANE_TEST_DATA "/brisane.boo"), 1);
    std::vector<std::vector<Move>> lines;
    for (uint32_t line = FirstBookLine(*loaded); line != BOOK_NO_LINE;
         line = NextBookLine(*loaded, line)) {
        std::vector<Move> moves;
        for (const Move* m = BookLineMoves(*loaded, line); *m; ++m) moves.push_back(*m);
        lines.insert(lines.begin(), moves);  // back to the file's order
    }
    EXPECT_GE(lines.size(), 250u);
    EXPECT_LE(lines.size(), 400u);
    // The file's text lines that hold moves, to name a failing line.
    std::vector<std::string> texts;
    for (const std::string& text : ShippedBookTextLines())
        if (!text.empty() && text[0] != ';') texts.push_back(text);
    ASSERT_EQ(texts.size(), lines.size());

    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("book line " + std::to_string(i + 1) + ": " + texts[i]);
        EXPECT_GE(lines[i].size(), 8u);
        EXPECT_LE(lines[i].size(), 16u);
        auto e = NewEngine(START_FEN, &display);
        Side side = WHITE;
        for (size_t k = 0; k < lines[i].size(); ++k) {
            const std::string text = MoveText(lines[i][k]);
            e->opponent_side = side;
            e->computer_side = opponent_of[side];
            ASSERT_EQ(EnterUserMove(*e, text.c_str(), ENTER_PLAY), 1)
                << "move " << k + 1 << " (" << text << ") is not legal" << BoardText(*e);
            side = opponent_of[side];
        }
    }
}

TEST(ShippedBook, EndsWithAnEmptyLine) {
    std::ifstream in(BRISANE_TEST_DATA "/brisane.boo", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

// The computer playing both sides from the shipped book only ever plays legal moves, and the book
// carries it at least eight plies.
TEST(ShippedBook, BookGamesAreLegal) {
    for (int game = 0; game < 20; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        Recorder display;
        display.now = 5000 + 977 * game;
        auto e = NewEngine(START_FEN, &display);
        ASSERT_EQ(LoadOpeningBook(*e, BRISANE_TEST_DATA "/brisane.boo"), 1);
        Side side = WHITE;
        int plies = 0;
        for (;; ++plies) {
            e->computer_side = side;
            e->opponent_side = opponent_of[side];
            GenerateAllMoves(*e, side, 1);
            Move hint = 0;
            ChooseBookMove(*e, hint);
            if (!e->book) break;
            FormatMove(*e, e->tree[0].from, e->tree[0].to, e->tree[0].flags);
            const std::string text = e->move_text_long.data();
            e->opponent_side = side;
            e->computer_side = opponent_of[side];
            ASSERT_EQ(EnterUserMove(*e, text.c_str(), ENTER_PLAY), 1) << text << BoardText(*e);
            side = opponent_of[side];
            ++display.now;
        }
        EXPECT_GE(plies, 8);
        EXPECT_LE(plies, 16);
    }
}

}  // namespace
}  // namespace brisane::testing
