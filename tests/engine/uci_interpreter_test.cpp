// The UCI interpreter run in-process on sessions of lines (as the fuzz target runs it): FEN move
// counters, answers to every isready and go whatever the input, over-long lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/uci.h"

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
        // The moves stop at an illegal one, and so do the counters.
        {"fen 4k3/8/8/8/8/8/8/4K3 w - - 37 8 moves e1d1 e8e6 e8d8",
         "4k3/8/8/8/8/8/8/3K4 b - - 38 8"},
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

// A game is over (drawn) once its record holds more than 470 moves: a position takes 470 and
// stops before the next, with a message naming the move.
TEST(UciInterpreter, APositionStopsWhereTheGameWouldBeOverByItsLength) {
    std::string moves;
    for (int i = 0; i < 120; ++i) moves += " g1f3 g8f6 f3g1 f6g8";  // 480 moves
    const std::string out = RunLines("position startpos moves" + moves + "\nd\n");
    EXPECT_NE(out.find("info string position has more than 470 moves; stopped before 'f3g1'"),
              std::string::npos)
        << out;
    EXPECT_EQ(ShownFen(out), "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 470 236");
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
