// The UCI interpreter run in-process on sessions of lines (as the fuzz target runs it): FEN move
// counters, answers to every isready and go whatever the input, over-long lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../support/board_text.h"
#include "apps/uci.h"
#include "mechanics/fen.h"
#include "mechanics/legal.h"
#include "mechanics/movegen.h"
#include "mechanics/perft.h"

namespace brisane {
namespace {

std::string RunLines(const std::string& input, int64_t max_nodes = 0) {
    std::istringstream in(input);
    std::ostringstream out;
    UciLimits limits;
    limits.max_nodes = max_nodes;
    limits.book_path = BRISANE_TEST_DATA "/brisane.boo";
    EXPECT_EQ(RunUciSession(in, out, limits), 0);
    return out.str();
}

int CountLines(const std::string& text, const std::string& first_word) {
    std::istringstream lines(text);
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string w;
        if (words >> w && w == first_word) ++n;
    }
    return n;
}

// The legal moves of a position in coordinates, as the move generator and the legality probe
// find them.
std::vector<std::string> LegalMoves(const std::string& fen) {
    auto e = testing::NewEngine();
    const FenResult r = SetPositionFromFen(*e, fen);
    EXPECT_TRUE(r.ok) << fen << ": " << r.error;
    GenerateRootMoves(*e, r.side_to_move);
    const std::vector<TreeEntry> generated(e->tree + e->tree_start[1], e->tree + e->tree_start[2]);
    std::vector<std::string> legal;
    for (const TreeEntry& entry : generated) {
        if (!IsLegalMove(*e, r.side_to_move, entry)) continue;
        char text[6];
        MoveToCoordinates(entry, text);
        legal.push_back(text);
    }
    return legal;
}

// The move of the last bestmove line ("" when there is none).
std::string LastBestMove(const std::string& out) {
    const size_t at = out.rfind("bestmove ");
    if (at == std::string::npos) return "";
    const size_t end = out.find_first_of(" \n", at + 9);
    return out.substr(at + 9, end - at - 9);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The FEN that "d" prints last.
std::string ShownFen(const std::string& out) {
    const size_t at = out.rfind("Fen: ");
    if (at == std::string::npos) return "(no Fen line)";
    return out.substr(at + 5, out.find('\n', at) - at - 5);
}

// The halfmove clock and the move number come with the position and follow its moves: a capture
// or a pawn move starts the clock again, Black's move completes a move.
TEST(UciInterpreter, FenMoveCountersFollowTheMoves) {
    const struct {
        const char* position;
        const char* fen;  // what d shows afterwards
    } cases[] = {
        {"fen 4k3/8/8/8/8/8/8/4K3 w - - 37 8", "4k3/8/8/8/8/8/8/4K3 w - - 37 8"},
        {"fen 4k3/8/8/8/8/8/8/4K3 w - - 37 8 moves e1d1", "4k3/8/8/8/8/8/8/3K4 b - - 38 8"},
        {"fen 4k3/8/8/8/8/8/8/4K3 b - - 37 8 moves e8d8 e1d1", "3k4/8/8/8/8/8/8/3K4 b - - 39 9"},
        // Pawn moves, a capture, en passant and a promotion start the clock again.
        {"fen 4k3/4p3/8/8/8/8/8/4K3 b - - 12 40 moves e7e5", "4k3/8/8/4p3/8/8/8/4K3 w - e6 0 41"},
        {"fen 4k3/8/8/8/8/8/3r4/4K3 w - - 20 30 moves e1d2", "4k3/8/8/8/8/8/3K4/8 b - - 0 30"},
        {"fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 9 20 moves e5d6", "4k3/8/3P4/8/8/8/8/4K3 b - - 0 20"},
        {"fen 4k3/1P6/8/8/8/8/8/4K3 w - - 3 50 moves b7b8q e8d7",
         "1Q6/3k4/8/8/8/8/8/4K3 w - - 1 51"},
        // Castling is no capture and no pawn move.
        {"fen r3k3/8/8/8/8/8/8/4K2R w K - 5 10 moves e1g1", "r3k3/8/8/8/8/8/8/5RK1 b - - 6 10"},
        {"startpos moves g1f3 g8f6 f3g1 f6g8",
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 4 3"},
        // Counters left out read as "0 1"; a halfmove clock alone keeps move 1.
        {"fen 4k3/8/8/8/8/8/8/4K3 b - - moves e8d8", "3k4/8/8/8/8/8/8/4K3 w - - 1 2"},
        {"fen 4k3/8/8/8/8/8/8/4K3 w - - 7", "4k3/8/8/8/8/8/8/4K3 w - - 7 1"},
    };
    for (const auto& c : cases) {
        const std::string out = RunLines(std::string("position ") + c.position + "\nd\n");
        EXPECT_EQ(ShownFen(out), c.fen) << c.position << "\n" << out;
    }
    // A search in between leaves the counters as the position gave them, and a new game
    // starts them again.
    const std::string out = RunLines(
        "setoption name OwnBook value false\nposition fen 4k3/8/8/8/8/8/8/4K3 w - - 37 8 moves "
        "e1d1\ngo depth 2\nd\nucinewgame\nd\n");
    EXPECT_NE(out.find("Fen: 4k3/8/8/8/8/8/8/3K4 b - - 38 8\n"), std::string::npos) << out;
    EXPECT_EQ(ShownFen(out), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

// Whatever the lines, every isready gets readyok and every go exactly one bestmove; a bad
// command is named in an info string. The node cap bounds every search, endless ones too.
TEST(UciInterpreter, EveryIsreadyAndEveryGoIsAnswered) {
    const char* sessions[] = {
        "go\nisready\n",
        "go infinite\nisready\n",
        "go ponder\nisready\nponderhit\n",
        "go ponder wtime 100 btime 100\n",
        "go infinite\ngo depth 2\nisready\ngo nodes 5\n",
        "go depth 99\ngo mate 99999999\ngo wtime 999999999999 movetime 999999999999\n",
        "go wtime 0 btime 0 winc 999999999999 movestogo 1\n",
        "go depth\ngo nodes -1\ngo mate 0\ngo sideways\ngo searchmoves e2e4 zz\n",
        "position fen 8/8/8/8 w\ngo\nposition fen\ngo\n",
        "position fen R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1\ngo\n",       // mated
        "position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1\ngo depth 3\n",  // stalemate
        "stop\nponderhit\nucinewgame\nquitx\n\x01\xff\xfe\ngo\n",
        "position startpos moves e2e4 e7e5 g1f3 b8c6 f3g1 c6b8 g1f3 b8c6 f3g1 c6b8\ngo\n",
        ("setoption name OwnBook value true\nposition startpos\ngo\nposition startpos moves e2e4\n"
         "go\n"),
        "position fen 4k3/8/8/8/8/8/8/4K3 w - - 999999 999999 moves e1d1 e8d8\ngo\nd\n",
        "   \n\t\nisready\r\ngo depth 1\r\n",
        "go depth 1",  // the last line has no line end
    };
    for (const char* session : sessions) {
        const std::string out = RunLines(session, 2000);
        EXPECT_EQ(CountLines(out, "readyok"), CountLines(session, "isready")) << session << out;
        EXPECT_EQ(CountLines(out, "bestmove"), CountLines(session, "go")) << session << out;
    }
    EXPECT_NE(RunLines("quitx\n").find("info string unknown command 'quitx'"), std::string::npos);
}

// With no legal move on the board the game is over: the answer is the result and no move at all,
// since a GUI checks every move of a pv. An endless search still waits for its stop.
TEST(UciInterpreter, NoLegalMoveAnswersTheResultWithoutAMove) {
    const struct {
        const char* fen;
        const char* go;
        const char* answer;
    } cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "go depth 3", "info depth 0 score mate 0\n"},
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go wtime 1000 btime 1000",
         "info depth 0 score mate 0\n"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go depth 3", "info depth 0 score cp 0\n"},
        {"k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", "go infinite\nstop", "info depth 0 score mate 0\n"},
        {"K7/8/1q6/8/8/8/8/7k w - - 0 1", "go movetime 100", "info depth 0 score cp 0\n"},
    };
    for (const auto& c : cases) {
        const std::string out =
            RunLines("position fen " + std::string(c.fen) + "\n" + c.go + "\nisready\n");
        EXPECT_EQ(out, std::string(c.answer) + "bestmove 0000\nreadyok\n") << c.fen;
    }
}

// The time of the last info line: how long the search ran.
long long LastInfoTime(const std::string& out) {
    const size_t at = out.rfind(" time ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 6));
}

// The clocks of go are the side to move's, in milliseconds. The engine reads a clock that moves
// on a millisecond at every look, so the search's length follows from its clock alone. With 100 s
// the engine budgets 2 s (100 s over 30 moves and a reserve of 3) and ends the search soon after,
// well before its hard limit of 6.6 s; with 10 s its hard limit of 596 ms ends the search.
TEST(UciInterpreter, TheSideToMovesClockSetsTheSearchTime) {
    const struct {
        const char* position;
        const char* go;
        long long at_least_ms, at_most_ms;
    } cases[] = {
        {"startpos moves e2e4", "go wtime 10000 btime 100000", 1000, 4000},
        {"startpos moves e2e4", "go wtime 100000 btime 10000", 500, 700},
        {"startpos", "go wtime 100000 btime 10000", 1000, 4000},
        {"startpos", "go wtime 10000 btime 100000", 500, 700},
        // Each side's increment is its own: 10 s and 3 s a move over 30 moves make 97 s.
        {"startpos moves e2e4", "go wtime 10000 btime 10000 winc 0 binc 3000", 1000, 4000},
        {"startpos moves e2e4", "go wtime 10000 btime 10000 winc 3000 binc 0", 500, 700},
        // A move time is kept whatever the clocks (1.5 s less a reserve of 30 ms).
        {"startpos moves e2e4", "go wtime 100000 btime 100000 movetime 1500", 1000, 1570},
    };
    for (const auto& c : cases) {
        std::istringstream in(std::string("setoption name OwnBook value false\nposition ") +
                              c.position + "\n" + c.go + "\n");
        std::ostringstream out;
        UciLimits limits;
        limits.clock_ms = [ms = int64_t{0}]() mutable { return ++ms; };
        EXPECT_EQ(RunUciSession(in, out, limits), 0);
        const long long ms = LastInfoTime(out.str());
        EXPECT_GE(ms, c.at_least_ms) << c.position << ", " << c.go << "\n" << out.str();
        EXPECT_LE(ms, c.at_most_ms) << c.position << ", " << c.go << "\n" << out.str();
    }
}

// The engine mode takes a game of any length (up to its line limit) and answers with a legal
// move of its last position. What the draw rules read stays: the fifty-move count across the
// whole game, so that 481 plies of knight moves draw every move while a pawn move after 1000
// such plies restarts the count.
TEST(UciInterpreter, GamesOfAnyLengthAreAnsweredFromTheirLastPosition) {
    std::string shuffles;
    for (int i = 0; i < 120; ++i) shuffles += " g1f3 g8f6 f3g1 f6g8";  // 480 plies
    std::string out = RunLines("setoption name OwnBook value false\nposition startpos moves" +
                               shuffles + " g1f3\nd\ngo depth 3\n");
    EXPECT_EQ(out.find("info string"), std::string::npos) << out;
    const std::string fen = "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 481 241";
    EXPECT_EQ(ShownFen(out), fen) << out;
    EXPECT_TRUE(Contains(LegalMoves(fen), LastBestMove(out))) << out;
    EXPECT_NE(out.find(" score cp 0 "), std::string::npos) << "every move is drawn\n" << out;

    // White has a queen more; the knight and the kings shuffle.
    const std::string start = "4k3/8/8/8/8/8/4P3/Q3K2N w - - 0 1";
    std::string long_shuffles;
    for (int i = 0; i < 250; ++i) long_shuffles += " h1g3 e8d8 g3h1 d8e8";  // 1000 plies
    for (const std::string last : {"h1g3", "e2e4"}) {
        out = RunLines("position fen " + start + " moves" + long_shuffles + " " + last +
                       "\nd\ngo depth 3\n");
        EXPECT_EQ(out.find("info string"), std::string::npos) << out;
        const std::string shown = ShownFen(out);
        const bool pawn_move = last == "e2e4";
        EXPECT_EQ(shown, pawn_move ? "4k3/8/8/8/4P3/8/8/Q3K2N b - e3 0 501"
                                   : "4k3/8/8/8/8/6N1/4P3/Q3K3 b - - 1001 501");
        EXPECT_TRUE(Contains(LegalMoves(shown), LastBestMove(out))) << out;
        // Black's view: a draw by the fifty-move rule, else a queen down.
        EXPECT_EQ(out.find(" score cp 0 ") != std::string::npos, !pawn_move) << last << "\n" << out;
    }
}

// The info strings of the output, each without its "info string ".
std::vector<std::string> InfoStrings(const std::string& out) {
    std::vector<std::string> texts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("info string ", 0) == 0) texts.push_back(line.substr(12));
    return texts;
}

// The first move of every pv printed.
std::vector<std::string> PvFirstMoves(const std::string& out) {
    std::vector<std::string> moves;
    for (size_t at = out.find(" pv "); at != std::string::npos; at = out.find(" pv ", at + 1))
        moves.push_back(out.substr(at + 4, out.find_first_of(" \n", at + 4) - at - 4));
    return moves;
}

// A session on a clock that moves on a millisecond at every look (the search's length follows
// from its clock alone), with a node cap that only guards against a hang.
std::string RunOnClock(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    UciLimits limits;
    limits.max_nodes = 3000000;
    limits.book_path = BRISANE_TEST_DATA "/brisane.boo";
    limits.clock_ms = [ms = int64_t{0}]() mutable { return ++ms; };
    EXPECT_EQ(RunUciSession(in, out, limits), 0);
    return out.str();
}

// go searchmoves: the root searches only the legal moves listed (the book too is left aside),
// every other limit on the line still holds, and an illegal or unreadable move is named and left
// out; with none left every move is searched.
TEST(UciInterpreter, SearchmovesKeepsTheRootToItsMovesAndTheOtherLimits) {
    const struct {
        const char* go;
        std::vector<std::string> allowed;  // empty: any legal move
        const char* note;                  // the info string, or null for none
        int deepest;                       // no iteration goes deeper
    } cases[] = {
        {"go searchmoves e2e4 wtime 1000 btime 1000", {"e2e4"}, nullptr, 29},
        {"go searchmoves e2e4 d2d4 depth 3", {"e2e4", "d2d4"}, nullptr, 3},
        {"go depth 2 searchmoves a2a3 e2e5 zz\x1b",
         {"a2a3"},
         "go: searchmoves: 'e2e5' is no legal move here, left out; searchmoves: 'zz\\x1B' is no "
         "legal move here, left out",
         2},
        {"go searchmoves b1c3 b1c3 g1h3 nodes 2000", {"b1c3", "g1h3"}, nullptr, 29},
        {"go searchmoves e1e2 depth 2",
         {},
         "go: searchmoves: 'e1e2' is no legal move here, left out; searchmoves: no legal move "
         "listed; searching every move",
         2},
    };
    const std::vector<std::string> legal = LegalMoves(START_FEN);
    for (const auto& c : cases) {
        const std::string out = RunOnClock(std::string("position startpos\n") + c.go + "\n");
        const std::vector<std::string> notes = InfoStrings(out);
        if (c.note) {
            EXPECT_EQ(notes, std::vector<std::string>{c.note}) << c.go << "\n" << out;
        } else {
            EXPECT_TRUE(notes.empty()) << c.go << "\n" << out;
        }
        const std::vector<std::string>& moves = c.allowed.empty() ? legal : c.allowed;
        EXPECT_TRUE(Contains(moves, LastBestMove(out))) << c.go << "\n" << out;
        for (const std::string& first : PvFirstMoves(out))
            EXPECT_TRUE(Contains(moves, first)) << c.go << ": pv " << first << "\n" << out;
        EXPECT_EQ(out.find("info depth " + std::to_string(c.deepest + 1) + "\n"), std::string::npos)
            << c.go << "\n"
            << out;
        // The clock's hard limit for 1 s is 56 ms.
        if (std::string(c.go).find("wtime") != std::string::npos) {
            EXPECT_LE(LastInfoTime(out), 100) << c.go << "\n" << out;
        }
    }
}

// Nothing on a go line refuses it: out-of-range numbers are clamped (a time at or below 0 is no
// time left, a huge one the most the clock holds, depth, nodes and mate at least 1), unknown
// words ignored, and one info string says what was clamped or ignored. The answer is a legal
// move, since the position has one.
TEST(UciInterpreter, GoClampsItsNumbersAndAnswersALegalMove) {
    const struct {
        const char* go;
        const char* note;
    } cases[] = {
        {"go wtime -100 btime -100", "go: wtime -100 read as 0; btime -100 read as 0"},
        {"go wtime 0 btime 0 winc -5 binc -5", "go: winc -5 read as 0; binc -5 read as 0"},
        {"go movetime -1", "go: movetime -1 read as 0"},
        {"go wtime 1000 btime 9999999999999 depth 2", "go: btime 9999999999999 read as 1000000000"},
        {"go movetime 99999999999999999999999 depth 2",
         "go: movetime 99999999999999999999999 read as 1000000000"},
        {"go depth 0", "go: depth 0 read as 1"},
        {"go depth -3", "go: depth -3 read as 1"},
        {"go nodes 0", "go: nodes 0 read as 1"},
        {"go mate 0", "go: mate 0 read as 1"},
        {"go sideways depth 2", "go: 'sideways' ignored"},
        {"go depth two", "go: 'depth' without a number ignored; 'two' ignored"},
        {"go wtime depth 2", "go: 'wtime' without a number ignored"},
        {"go movestogo 0 wtime 1000 btime 1000", "go: movestogo 0 ignored"},
        {"go depth 99 mate 99999999", nullptr},
    };
    const std::string fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
    const std::vector<std::string> legal = LegalMoves(fen);
    for (const auto& c : cases) {
        const std::string out =
            RunOnClock(std::string("setoption name OwnBook value false\nposition fen ") + fen +
                       "\n" + c.go + "\n");
        const std::vector<std::string> notes = InfoStrings(out);
        EXPECT_EQ(notes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{})
            << c.go << "\n"
            << out;
        EXPECT_EQ(CountLines(out, "bestmove"), 1) << c.go << "\n" << out;
        EXPECT_TRUE(Contains(legal, LastBestMove(out))) << c.go << "\n" << out;
    }
}

// A refused position (a bad command, a bad FEN or an illegal move) leaves the engine holding no
// position: go answers bestmove 0000 with an info string, and d and eval say so, until a valid
// position arrives. A FEN may write the castling rights with the rooks' files.
TEST(UciInterpreter, ARefusedPositionHoldsNoPosition) {
    const struct {
        const char* command;
        const char* refusal;
    } cases[] = {
        {"position", "position needs 'startpos' or 'fen'"},
        {"position sideways", "position needs 'startpos' or 'fen', not 'sideways'"},
        {"position fen", "position fen needs a FEN"},
        {"position startpos e2e4", "position: unexpected 'e2e4' (expected 'moves')"},
        {"position fen 8/8/8/8/8/8/8/8 w - - 0 1",
         "position refused: FEN has 0 White kings; it needs exactly one"},
        {"position fen rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e5 0 2",
         "position refused: FEN en passant square e5 does not follow a double pawn step"},
        {"position startpos moves e2e4 e7e5 e1e3 d7d5",
         "illegal move 'e1e3' in position; position refused"},
        {"position startpos moves e2e4 e7e5 \x7f",
         "illegal move '\\x7F' in position; position refused"},
    };
    const std::string valid = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w HAha e6 0 2";
    for (const auto& c : cases) {
        const std::string out = RunLines(
            std::string("setoption name OwnBook value false\nposition startpos moves "
                        "e2e4\n") +
            c.command + "\ngo depth 2\nd\neval\nposition fen " + valid + "\nd\ngo depth 2\n");
        const std::string no_position = "no position (the last position command was refused)";
        const std::vector<std::string> expected = {
            c.refusal, "go: no position to search (the last position command was refused)",
            no_position, no_position};
        EXPECT_EQ(InfoStrings(out), expected) << c.command << "\n" << out;
        EXPECT_NE(out.find("refused)\nbestmove 0000\n"), std::string::npos) << out;
        EXPECT_EQ(ShownFen(out), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
        EXPECT_TRUE(Contains(LegalMoves(ShownFen(out)), LastBestMove(out))) << out;
    }
}

// In the engine mode the plies a FEN's halfmove clock names count toward the fifty-move rule as
// plies played: at 99 every move of White's won ending draws, at 0 it wins; a mate given on the
// hundredth ply is a mate.
TEST(UciInterpreter, TheFensHalfmoveClockCountsTowardTheFiftyMoveRule) {
    const struct {
        const char* fen;
        const char* go;
        const char* score;  // what the last iteration's info shows
    } cases[] = {
        {"8/8/8/4k3/8/8/8/4K2R w K - 99 80", "go depth 6", " score cp 0 "},
        {"8/8/8/4k3/8/8/8/4K2R w K - 150 80", "go depth 6", " score cp 0 "},
        {"8/8/8/4k3/8/8/8/4K2R w K - 0 80", "go depth 6", " score cp 9"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 99 80", "go depth 3", " score mate 1 "},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 200 80", "go depth 3", " score mate 1 "},
    };
    for (const auto& c : cases) {
        const std::string out =
            RunLines(std::string("position fen ") + c.fen + "\n" + c.go + "\n", 3000000);
        const size_t last_info = out.rfind("info depth");
        ASSERT_NE(last_info, std::string::npos) << out;
        EXPECT_NE(out.find(c.score, last_info), std::string::npos) << c.fen << "\n" << out;
        EXPECT_TRUE(Contains(LegalMoves(c.fen), LastBestMove(out))) << out;
    }
}

// setoption's words are separated by any run of blanks: a name of several words keeps one blank
// between them, and names match whatever their case.
TEST(UciInterpreter, SetoptionReadsWordsWhateverTheBlanks) {
    const std::string out = RunLines(
        "setoption   name   Random   value   true\nsetoption\tname\tOWNBOOK \t value\tfalse\n"
        "setoption name contempt value 30  \nsetoption name  My   Colour  value  dark  red\n"
        "position startpos\ngo depth 3\n");
    EXPECT_EQ(InfoStrings(out), std::vector<std::string>{"unknown option 'My Colour'"}) << out;
    EXPECT_NE(out.find("info depth 3 seldepth"), std::string::npos) << "no book move\n" << out;
}

// An unknown command is echoed with its printable characters only, at most the first 80.
TEST(UciInterpreter, UnknownCommandsAreEchoedPrintableAndShort) {
    const std::string bytes("\0\xff\x1b[2J\x07", 7);
    std::string out = RunLines(bytes + " more\n" + std::string(200, 'x') + "\n");
    EXPECT_EQ(InfoStrings(out),
              (std::vector<std::string>{"unknown command '\\x00\\xFF\\x1B[2J\\x07'",
                                        "unknown command '" + std::string(80, 'x') + "...'"}))
        << out;
    for (const char c : out)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c) << " in " << out;
}

// A GUI on another system ends its lines with CR LF: the CR is no part of the last word.
TEST(UciInterpreter, CrLfLineEndsAreRead) {
    const std::string out = RunLines(
        "setoption name Hash value false\r\nsetoption name OwnBook value false\r\n"
        "position startpos moves e2e4\r\nisready\r\nd\r\ngo depth 2\r\n");
    EXPECT_TRUE(InfoStrings(out).empty()) << out;
    EXPECT_EQ(CountLines(out, "readyok"), 1) << out;
    EXPECT_EQ(ShownFen(out), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_NE(out.find("info depth 2 seldepth"), std::string::npos) << out;
}

// A line past the bound is dropped whole with a message; the lines around it are read.
TEST(UciInterpreter, OverlongLineIsDroppedAndNamed) {
    std::string huge = "position startpos moves";
    while (huge.size() <= (1u << 20)) huge += " e2e4 e7e5";
    const std::string out =
        RunLines("position startpos moves d2d4\n" + huge + "\nd\n" + huge + huge);
    EXPECT_NE(out.find("info string line longer than 1048576 bytes ignored"), std::string::npos);
    EXPECT_EQ(CountLines(out, "info"), 2) << "one message for each dropped line";
    EXPECT_EQ(ShownFen(out), "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1");
}

}  // namespace
}  // namespace brisane
