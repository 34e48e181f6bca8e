// Games as PGN: reading what other programs write, the moves as players write them, bad input,
// and games written and read back whole.
#include "mechanics/pgn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/search.h"
#include "mechanics/fen.h"
#include "mechanics/notation.h"
#include "tests/support/board_text.h"
#include "tests/support/recorder.h"

namespace brisane::testing {
namespace {

namespace fs = std::filesystem;

// Tests PGN reading and writing from both ends. Games are set up with Play, which enters
// coordinate moves as user moves, or by the engine's own search; the writer turns the game record
// into text, and PgnReader with PlayPgnGame turns text back into a game on another engine. The
// results are compared as FEN strings, record entries or exact text. The marks vectors that say
// which moves the computer made run parallel to game_record, whose entries start at 1, so index 0
// is unused throughout.
const std::string PGN_DATA = std::string(BRISANE_TEST_DATA) + "/pgn/";

std::string TempPath(const std::string& name) {
    // The process id in the directory name keeps test processes that run at the same time from
    // overwriting each other's files.
    const fs::path dir = fs::temp_directory_path() / ("brisane_pgn_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return (dir / name).string();
}

void WriteFile(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before a test opens the file. Binary mode writes the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

// Board, side, castling and en passant: what the moves decide (the counters do not matter).
std::string Position(const std::string& fen) {
    size_t at = 0;
    // Stops on the fourth space, so "4k3/8/8/8/8/8/8/4K3 w - - 0 1" becomes "4k3/8/8/8/8/8/8/4K3 w
    // - -". Text with fewer spaces is returned whole.
    for (int spaces = 0; at < fen.size(); ++at)
        if (fen[at] == ' ' && ++spaces == 4) break;
    return fen.substr(0, at);
}

// Every game of a PGN text played on a fresh engine: the position after each main line.
std::vector<std::string> PositionsOf(std::istream& in, std::string& error) {
    std::vector<std::string> positions;
    PgnReader reader(in);
    PgnGame game;
    // NextGame returns false both at the end of the input and on a fault, so callers must look at
    // error to tell them apart. Positions from games before the fault are still returned.
    while (reader.NextGame(game, error)) {
        auto e = NewEngine();
        Side side = WHITE;
        if (!PlayPgnGame(*e, game, &side, nullptr, error)) return positions;
        positions.push_back(Position(PositionToFen(*e, side)));
    }
    return positions;
}

Side FenSide(const std::string& fen) {
    // A lone b between spaces can only be the side field: the placement has no spaces, and an en
    // passant square has two characters.
    return fen.find(" b ") != std::string::npos ? BLACK : WHITE;
}

// Plays coordinate moves as user moves, each side in turn from the side to move.
void Play(Engine& e, Side side, const std::vector<std::string>& moves) {
    for (const std::string& m : moves) {
        // The side about to move takes the user's role before each entry, so one engine accepts
        // the moves of both colours.
        e.opponent_side = side;
        e.computer_side = opponent_of[side];
        // A failed assertion here leaves only this function; the calling test goes on with the
        // moves played so far.
        ASSERT_EQ(EnterUserMove(e, m.c_str(), ENTER_PLAY), 1) << m << BoardText(e);
        side = opponent_of[side];
    }
    // Leaves the side that is next to move as the user, also when the list is empty. Later checks
    // and the writer's callers read side_to_move from here.
    e.opponent_side = side;
    e.computer_side = opponent_of[side];
    e.side_to_move = side;
}

// The movetext of a written game, on one line.
std::string Movetext(const Engine& e, const std::vector<uint8_t>& computer_moved = {}) {
    std::string text, error;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
    // nothing.
    EXPECT_TRUE(WritePgnText(e, PgnTags{}, computer_moved, text, error)) << error;
    // The first blank line ends the tags, so the moves start two characters after its first
    // newline.
    std::string moves = text.substr(text.find("\n\n") + 2);
    for (char& c : moves)
        if (c == '\n') c = ' ';
    while (!moves.empty() && moves.back() == ' ') moves.pop_back();
    return moves;
}

// Reading what other programs write ---------------------------------------------------------------
TEST(PgnRead, HandWrittenFixturesGiveThePositionAfterTheirMainLines) {
    for (const char* name :
         {"comments_variations", "escaped_tags_setup", "several_games", "bom_crlf"}) {
        SCOPED_TRACE(name);
        std::ifstream in(PGN_DATA + name + ".pgn", std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::string error;
        const std::vector<std::string> positions = PositionsOf(in, error);
        EXPECT_EQ(error, "");
        std::ifstream expected_in(PGN_DATA + name + ".fen");
        std::vector<std::string> expected;
        for (std::string line; std::getline(expected_in, line);) expected.push_back(line);
        // Comparing whole vectors also checks the number of games: one missed or one too many
        // fails as surely as a wrong position.
        EXPECT_EQ(positions, expected);
    }
}

TEST(PgnRead, TagsKeepEscapedQuotesAndUtf8AndTheMovesTheirLines) {
    std::ifstream in(PGN_DATA + "escaped_tags_setup.pgn");
    PgnReader reader(in);
    PgnGame game;
    std::string error;
    ASSERT_TRUE(reader.NextGame(game, error)) << error;
    EXPECT_EQ(game.Tag("Event"), "The \"Big\" Open \\ Final");
    EXPECT_EQ(game.Tag("Annotator"), "tags nobody here knows are passed over");
    EXPECT_EQ(game.result, "*");
    ASSERT_EQ(game.moves.size(), 4u);
    EXPECT_EQ(game.moves[0].san, "a8=Q+");
    EXPECT_EQ(game.moves[0].line, 12);
    // A false return with an empty error is the normal end of the file, after its single game.
    EXPECT_FALSE(reader.NextGame(game, error));
    EXPECT_EQ(error, "");

    std::ifstream bom(PGN_DATA + "bom_crlf.pgn", std::ios::binary);
    PgnReader bom_reader(bom);
    ASSERT_TRUE(bom_reader.NextGame(game, error)) << error;
    // If the byte order mark at the start of the file were taken as text, the first tag would not
    // come out under this name.
    EXPECT_EQ(game.tags.front().first, "Event");
    EXPECT_EQ(game.Tag("White"), "M\xc3\xbcller, Jos\xc3\xa9");
}

// Moves as players write them --------------------------------------------------------------------
struct SanCase {
    const char* fen;
    const char* san;
    const char* played;  // coordinate move, or "" when the text must be refused
};

TEST(PgnRead, MovesAsPlayersWriteThemMatchExactlyOneLegalMove) {
    const char* castle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const char* promote = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
    // White's e-pawn can take on d5, with or without the x, but no White pawn can advance there,
    // so a bare "d5" must be refused.
    const char* after_d5 = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2";
    const char* knights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
    const char* rooks = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
    // Both queens reach e1, from h4 along the diagonal and from h1 along the rank. They share the
    // h-file, so only the rank tells them apart: "Q4e1" is enough and "Qhe1" is not.
    const char* queens = "1k6/8/8/8/7Q/8/8/1K5Q w - - 0 1";
    const SanCase cases[] = {
        {START_FEN, "e4", "e2e4"},
        {START_FEN, "Nf3", "g1f3"},
        {START_FEN, "Nf3+!?", "g1f3"},
        {START_FEN, "Ng1f3", "g1f3"},
        {START_FEN, "Ng1-f3", "g1f3"},
        {START_FEN, "Pe4", "e2e4"},
        {START_FEN, "e5", ""},
        {START_FEN, "Nd2", ""},
        {START_FEN, "Ke2", ""},
        {START_FEN, "Zf3", ""},
        {castle, "O-O", "e1g1"},
        {castle, "0-0", "e1g1"},
        {castle, "O-O-O", "e1c1"},
        {castle, "0-0-0+", "e1c1"},
        {promote, "a8=Q+", "a7a8q"},
        {promote, "a8Q", "a7a8q"},
        {promote, "a8=N", "a7a8n"},
        {promote, "a8R", "a7a8r"},
        {promote, "a8=B", "a7a8b"},
        {promote, "a8", ""},
        {promote, "a8=K", ""},
        {after_d5, "exd5", "e4d5"},
        {after_d5, "ed5", "e4d5"},
        {after_d5, "d5", ""},
        {knights, "Nbd2", "b1d2"},
        {knights, "Nfd2", "f3d2"},
        {knights, "N1d2", "b1d2"},
        {knights, "Nd2", ""},  // ambiguous
        {rooks, "R1a3", "a1a3"},
        {rooks, "R5a3", "a5a3"},
        {rooks, "Ra3", ""},  // ambiguous
        {queens, "Qh4e1", "h4e1"},
        {queens, "Q4e1", "h4e1"},
        {queens, "Qhe1", ""},  // still two queens on the h-file
    };
    for (const SanCase& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " / " + c.san);
        PgnGame game;
        // The game is built by hand, without the reader, so only the matching of the move text is
        // tested. The FEN tag alone sets the starting position here.
        game.tags = {{"FEN", c.fen}};
        game.moves.push_back(PgnMoveText{c.san, 1});
        auto e = NewEngine();
        std::string error;
        const bool ok = PlayPgnGame(*e, game, nullptr, nullptr, error);
        if (*c.played == '\0') {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.san), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(ok) << error;
        // The same move goes in as coordinates on a second engine, and both must arrive at the
        // same FEN, counters included.
        auto expected = NewEngine(c.fen);
        Play(*expected, FenSide(c.fen), {c.played});
        EXPECT_EQ(PositionToFen(*e, e->side_to_move), PositionToFen(*expected, e->side_to_move));
    }
}

// Writing -----------------------------------------------------------------------------------------
struct WriteCase {
    const char* fen;
    std::vector<std::string> moves;
    const char* movetext;
};

TEST(PgnWrite, MovesGetTheirShortestNamesAndCheckAndMateMarks) {
    // The shortest name tries the file first, then the rank, then both. In the third case queens
    // on e4, h4 and h1 all reach e1: the file h fits two of them and the rank 4 fits two, so the
    // move needs "Qh4e1". The last cases show that mate and stalemate on the board set the result,
    // while unfinished games get "*".
    const WriteCase cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", {"b1d2"}, "1. Nbd2 *"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", {"a1a3"}, "1. R1a3 *"},
        {"1k6/8/8/8/4Q2Q/8/8/1K5Q w - - 0 1", {"h4e1"}, "1. Qh4e1 *"},
        {START_FEN, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, "1. e4 a6 2. e5 d5 3. exd6 *"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "e8c8"}, "1. O-O O-O-O *"},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", {"a7a8q"}, "1. a8=Q+ *"},
        {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", {"a2a1n"}, "1... a1=N *"},
        {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", {"f1f8"}, "1. Qf8# 1-0"},
        {"7k/8/4Q1K1/8/8/8/8/8 w - - 0 1", {"e6f7"}, "1. Qf7 1/2-1/2"},
        {START_FEN, {"f2f3", "e7e5", "g2g4", "d8h4"}, "1. f3 e5 2. g4 Qh4# 0-1"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.fen);
        auto e = NewEngine(c.fen);
        Play(*e, FenSide(c.fen), c.moves);
        EXPECT_EQ(Movetext(*e), c.movetext);
    }
}

TEST(PgnWrite, TagsSetUpAndTheComputersNotes) {
    auto e = NewEngine();
    Play(*e, WHITE, {"e2e4", "e7e5", "g1f3", "b8c6"});
    e->game_record[2].depth = 0;  // a book move
    // Entry 4 is Black's second move. Its score of -35, depth 7 and time 2 appear below as
    // "{-0.35/7 2}", while depth 0 in entry 2 gives "{book}".
    e->game_record[4].score = -35;
    e->game_record[4].depth = 7;
    e->game_record[4].time = 2;
    PgnTags tags;
    tags.site = "host";
    tags.date = "2026.12.15";
    tags.white = "pat";
    tags.black = "Brisane";
    std::string text, error;
    ASSERT_TRUE(WritePgnText(*e, tags, {0, 0, 1, 0, 1}, text, error)) << error;
    EXPECT_EQ(text,
              "[Event \"Casual game\"]\n[Site \"host\"]\n[Date \"2026.12.15\"]\n[Round \"-\"]\n"
              "[White \"pat\"]\n[Black \"Brisane\"]\n[Result \"*\"]\n\n"
              "1. e4 e5 {book} 2. Nf3 Nc6 {-0.35/7 2} *\n\n");

    // A game that does not begin from the normal start must carry its position in the SetUp and
    // FEN tags, or a reader would play the moves from the wrong board.
    auto setup = NewEngine("4k3/8/8/8/8/8/p7/4K3 b - - 0 1");
    Play(*setup, BLACK, {"a2a1n"});
    tags.event = "A \"quoted\" \\ event";
    ASSERT_TRUE(WritePgnText(*setup, tags, {}, text, error)) << error;
    EXPECT_NE(text.find("[Event \"A \\\"quoted\\\" \\\\ event\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/p7/4K3 b - - 0 1\"]\n"),
              std::string::npos)
        << text;
}

// Bad input ---------------------------------------------------------------------------------------
const std::string TAGS = "[Event \"x\"]\n[Site \"?\"]\n[Result \"*\"]\n\n";

std::string LongGame(int plies) {
    // Both knights go out and back every four plies, so the moves stay legal at any length and the
    // game can only be refused for being too long.
    static const char* const cycle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    std::string text = TAGS;
    for (int i = 0; i < plies; ++i) text += std::string(cycle[i % 4]) + (i % 8 == 7 ? "\n" : " ");
    return text + "*\n";
}

struct BadCase {
    const char* name;
    // A std::string, not a char pointer, because the binary case holds a zero byte that would end
    // a C string early.
    std::string text;
    const char* fault;  // a part of the error
};

TEST(PgnRead, BadInputFailsClearlyAndChangesNothing) {
    std::string binary = TAGS + "1. e4 ";
    for (int b : {0x00, 0x01, 0xFF, 0x7F, 0x1B, 0x80}) binary += static_cast<char>(b);
    const BadCase cases[] = {
        {"empty file", "", "holds no game"},
        {"no tags", "1. e4 e5 2. Nf3 *\n", "line 1: a game starts with its tags"},
        {"a move that does not exist", TAGS + "1. e4 e5\n2. Ke3 *\n",
         "line 6: move 2. Ke3 is not a legal move"},
        {"not a move at all", TAGS + "1. e4 e5 2. Zz9 *\n", "move 2. Zz9 is not a move"},
        {"an ambiguous move", TAGS + "1. d4 d5 2. Nf3 Nf6\n3. Nd2 *\n",
         "line 6: move 3. Nd2 is ambiguous: it could be N"},
        {"cut short after a move", TAGS + "1. e4 e5 2. Nf3", "ends without its result"},
        {"cut short in a comment", TAGS + "1. e4 {a comment that", "comment opened on line 5"},
        {"cut short in a variation", TAGS + "1. e4 (1. d4 d5", "variation opened on line 5"},
        {"cut short in a tag", "[Event \"x", "the value of the tag Event is not closed"},
        {"the next game before a result", TAGS + "1. e4\n" + TAGS + "1. d4 *\n",
         "a tag among the moves"},
        {"a 10 MB line", TAGS + "1. e4 {" + std::string(10 << 20, 'x') + "} *\n",
         "line 5: the line is longer than"},
        {"binary data", binary, "line 5: binary data (byte 0x00)"},
        {"a game longer than the record", LongGame(PGN_MAX_PLIES + 1), "longer than the 472 moves"},
        {"a FEN that cannot be", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n*\n", "FEN tag is refused"},
        {"SetUp without FEN", "[SetUp \"1\"]\n1. e4 *\n", "SetUp \"1\" without a FEN"},
        {"a stray bracket", TAGS + "1. e4 ) *\n", "')' closes no variation"},
        {"variations without end", TAGS + "1. e4 " + std::string(5000, '(') + " *\n",
         "variations nested more than 1000 deep"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder rec;
        auto e = NewEngine(START_FEN, &rec);
        // A game in progress, so that a failed load has something to damage. Everything below
        // compares the engine with its state after these three moves.
        Play(*e, WHITE, {"e2e4", "c7c5", "g1f3"});
        const std::string before = PositionToFen(*e, e->side_to_move);
        const Snapshot snapshot(*e);
        // Copies entries 1 to 3, so record[i] stands beside game_record[i + 1] in the last check.
        const std::vector<GameRecordEntry> record(e->game_record + 1, e->game_record + 4);
        const std::string path = TempPath("bad.pgn");
        WriteFile(path, c.text);
        std::string error;
        EXPECT_EQ(LoadPgnGame(*e, path.c_str(), nullptr, &error), 0);
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // Exactly one message must reach the user for each refused file.
        EXPECT_EQ(rec.string_messages, (std::vector<std::pair<int, int>>{{1018, 1006}}));
        EXPECT_TRUE(Snapshot(*e) == snapshot);
        EXPECT_EQ(PositionToFen(*e, e->side_to_move), before);
        EXPECT_EQ(e->opponent_side, BLACK);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(e->game_record[i + 1].move, record[i].move);
    }
}

// Round trips -------------------------------------------------------------------------------------
// The game of `from` written as PGN, read back and played on a fresh engine.
void ExpectRoundTrip(Engine& from, const std::vector<uint8_t>& computer_moved) {
    std::string text, error;
    ASSERT_TRUE(WritePgnText(from, PgnTags{}, computer_moved, text, error)) << error;
    std::istringstream in(text);
    PgnReader reader(in);
    PgnGame game;
    ASSERT_TRUE(reader.NextGame(game, error)) << error << "\n" << text;
    auto back = NewEngine();
    Side side = WHITE;
    std::vector<uint8_t> marks;
    ASSERT_TRUE(PlayPgnGame(*back, game, &side, &marks, error)) << error << "\n" << text;
    // The side returned by the reader is compared with side_to_move, so callers must set that
    // field correctly before they come here.
    EXPECT_EQ(side, from.side_to_move) << text;
    EXPECT_EQ(PositionToFen(*back, side), PositionToFen(from, from.side_to_move)) << text;
    // Must stop here on a mismatch, since the loop below reads both records by the same index.
    ASSERT_EQ(back->game_count, from.game_count) << text;
    for (int i = 1; i <= from.game_count; ++i) {
        const GameRecordEntry& a = from.game_record[i];
        const GameRecordEntry& b = back->game_record[i];
        EXPECT_EQ(b.move, a.move) << "entry " << i << "\n" << text;
        EXPECT_EQ(b.captured_kind, a.captured_kind) << "entry " << i;
        EXPECT_EQ(b.captured_side, a.captured_side) << "entry " << i;
        // The marks may be shorter than the record, or empty; a move without an entry counts as
        // the user's. The size is tested first to keep the index in range.
        const bool noted = i < static_cast<int>(computer_moved.size()) && computer_moved[i];
        EXPECT_EQ(marks[i], noted ? 1 : 0) << "entry " << i;
        // A book move has depth 0 and its note carries no numbers, so there is no score, depth or
        // time to compare.
        if (noted && a.depth > 0) {
            EXPECT_EQ(b.score, a.score) << "entry " << i;
            EXPECT_EQ(b.depth, a.depth) << "entry " << i;
            EXPECT_EQ(b.time, a.time) << "entry " << i;
        }
    }
    // Written again, the game reads the same.
    std::string again;
    ASSERT_TRUE(WritePgnText(*back, PgnTags{}, marks, again, error)) << error;
    EXPECT_EQ(again, text);
    // Each line of the text may have at most 79 characters. The walk relies on the last line
    // ending in a newline.
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        EXPECT_LT(end - at, 80u) << text.substr(at, end - at);
    }
}

struct RoundTripCase {
    const char* name;
    const char* fen;
    std::vector<std::string> moves;
};

TEST(PgnRoundTrip, GamesOfEveryKindComeBackWhole) {
    // In the first case each side promotes to all four kinds. In the repetition case the knights
    // return twice, so the starting position stands for the third time after the eighth ply.
    const RoundTripCase cases[] = {
        {"promotions of every kind",
         "8/1P1P1P1P/8/k7/7K/8/1p1p1p1p/8 w - - 0 1",
         {"b7b8q", "b2b1n", "d7d8r", "d2d1b", "f7f8b", "f2f1r", "h7h8n", "h2h1q"}},
        {"castling both ways",
         "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
         {"e1g1", "e8c8", "a2a3", "h7h6"}},
        {"castling the other ways",
         "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
         {"e1c1", "e8g8"}},
        {"en passant", START_FEN, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "c7d6"}},
        {"a mate", START_FEN, {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}},
        {"a stalemate", "7k/8/4Q1K1/8/8/8/8/8 w - - 0 1", {"e6f7"}},
        {"a repetition",
         START_FEN,
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}},
        {"a set-up position, Black first",
         "4k3/8/8/8/3p4/8/4P3/4K3 b - - 0 1",
         {"e8d7", "e2e4", "d4e3"}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = NewEngine(c.fen);
        Play(*e, FenSide(c.fen), c.moves);
        ExpectRoundTrip(*e, {});
    }
}

// Every 100th line of the shipped book, then the engine against itself at a shallow depth.
TEST(PgnRoundTrip, SelfPlayFromBookLinesComesBackWithTheComputersNotes) {
    std::ifstream book(std::string(BRISANE_TEST_DATA) + "/brisane.boo");
    std::vector<std::string> openings;
    int n = 0;
    for (std::string line; std::getline(book, line);) {
        // Text after a semicolon is dropped. A line left blank by this is skipped before n is
        // raised, so only lines with moves count towards the hundred.
        const std::string moves = line.substr(0, line.find(';'));
        if (moves.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (n++ % 100 == 0) openings.push_back(moves);
    }
    // Keeps the test from passing with nothing played when the book cannot be read.
    ASSERT_GE(openings.size(), 3u);
    for (const std::string& opening : openings) {
        SCOPED_TRACE(opening);
        auto e = NewEngine();
        e->book = 0;
        e->time_control_on = 0;
        // With such a long move time, the depth limit of 2 is meant to end each search, so the
        // games do not depend on the machine's speed.
        e->fixed_move_time = 99999;
        e->max_search_depth = 2;
        std::istringstream words(opening);
        std::vector<std::string> moves;
        for (std::string m; words >> m;) moves.push_back(m);
        Play(*e, WHITE, moves);
        std::vector<uint8_t> computer_moved(e->game_count + 1, 0);
        Side side = e->side_to_move;
        for (int ply = 0; ply < 40 && !e->game_over; ++ply) {
            e->computer_side = side;
            e->opponent_side = opponent_of[side];
            ChooseComputerMove(*e, side, MODE_MOVE);
            // Only the entry just added gets a 1; the opening moves keep their 0. After four
            // opening plies the size is 5, and the first search makes it 6 with entry 5 marked.
            computer_moved.resize(e->game_count + 1, 1);
            side = opponent_of[side];
        }
        // The games begin with White, so an odd number of moves leaves Black to move: after 5
        // entries it is Black's turn.
        e->side_to_move = e->game_count % 2 ? BLACK : WHITE;
        ExpectRoundTrip(*e, computer_moved);
    }
}

TEST(PgnRoundTrip, TheComputersMateEndsTheGame) {
    auto e = NewEngine("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1");
    e->time_control_on = 0;
    e->fixed_move_time = 99999;
    e->max_search_depth = 3;
    e->computer_side = WHITE;
    e->opponent_side = BLACK;
    ChooseComputerMove(*e, WHITE, MODE_MOVE);
    e->side_to_move = BLACK;
    ASSERT_EQ(e->game_count, 1);
    // The computer's note must follow the mate mark directly, with a score that starts at +99.
    EXPECT_NE(Movetext(*e, {0, 1}).find("# {+99."), std::string::npos) << Movetext(*e, {0, 1});
    EXPECT_EQ(Movetext(*e).substr(Movetext(*e).size() - 3), "1-0");
    ExpectRoundTrip(*e, {0, 1});
}

// Files -------------------------------------------------------------------------------------------
TEST(PgnFiles, SavedGameOpensAsTheUsersTurnWithFreshClocks) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    Play(*e, WHITE, {"e2e4", "e7e5", "g1f3"});
    const std::string path = TempPath("game.pgn");
    std::string error;
    ASSERT_EQ(SavePgnFile(*e, path.c_str(), PgnTags{}, {0, 0, 1, 0}, &error), 1) << error;
    const std::string fen = PositionToFen(*e, BLACK);

    auto other = NewEngine(START_FEN, &rec);
    // Unequal clocks and a finished game, so the checks below can only pass if loading resets
    // them.
    other->clock_left = {17, 23};
    other->game_over = 1;
    std::vector<uint8_t> marks;
    ASSERT_EQ(LoadPgnGame(*other, path.c_str(), &marks, &error), 1) << error;
    EXPECT_EQ(PositionToFen(*other, other->side_to_move), fen);
    // Three moves were played, so Black is to move; loading gives the user that side and the
    // computer the other, whatever the engine had before.
    EXPECT_EQ(other->opponent_side, BLACK);
    EXPECT_EQ(other->computer_side, WHITE);
    EXPECT_EQ(other->side_to_move, BLACK);
    EXPECT_EQ(other->game_over, 0);
    EXPECT_EQ(other->clock_left[WHITE], other->clock_left[BLACK]);
    EXPECT_EQ(other->clock_left[WHITE], 60 * other->period_minutes);
    EXPECT_EQ(marks, (std::vector<uint8_t>{0, 0, 1, 0}));
    EXPECT_TRUE(rec.string_messages.empty());

    // The directory does not exist, so the file cannot be created. The failure must show up three
    // ways: the return value 0, the error text and a single warning to the user.
    ASSERT_EQ(SavePgnFile(*e, "/nonexistent/dir/game.pgn", PgnTags{}, {}, &error), 0);
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(rec.warnings, std::vector<std::string>{"Not saved"});
}

}  // namespace
}  // namespace brisane::testing
