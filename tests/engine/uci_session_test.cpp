// brisane-uci driven by scripted sessions on its standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace brisane {
namespace {

struct Session {
    int code = -1;
    std::string out;
    bool Has(const std::string& s) const { return out.find(s) != std::string::npos; }
    int Count(const std::string& s) const {
        int n = 0;
        for (size_t at = out.find(s); at != std::string::npos; at = out.find(s, at + 1)) ++n;
        return n;
    }
};

// Runs the engine on the given input (a time limit guards against a hang) and checks its exit
// status: a sanitizer's report at exit, a crash or the time limit fails the test. A "quit" read
// during a search stops it, so sessions that want a whole search end with the input instead.
Session RunSession(const std::string& input, const std::string& args = "", int expected_code = 0) {
    // ctest runs tests in parallel processes: each gets its own file.
    const std::string in_file =
        ::testing::TempDir() + "/uci_in_" + std::to_string(getpid()) + ".txt";
    std::ofstream(in_file) << input;
    const std::string cmd =
        "timeout 120 " + std::string(BRISANE_UCI_EXE) + " " + args + " < " + in_file + " 2>&1";
    Session s;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) s.out.append(buf, n);
    const int status = pclose(p);
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_EQ(s.code, expected_code) << "brisane-uci " << args << " on:\n"
                                     << input << "\nprinted:\n"
                                     << s.out;
    return s;
}

// The output without what depends on the clock (nodes per second and time in info lines).
std::string WithoutTimes(const std::string& out) {
    return std::regex_replace(out, std::regex(" nps [0-9]+ time [0-9]+"), "");
}

TEST(UciSession, Handshake) {
    const Session s = RunSession("uci\nisready\nquit\n");
    EXPECT_TRUE(s.Has("id name Brisane " BRISANE_VERSION "\n"));
    EXPECT_TRUE(s.Has("id author "));
    for (const char* option : {"option name Hash type check", "option name OwnBook type check",
                               "option name Contempt type spin", "option name Random type check"})
        EXPECT_TRUE(s.Has(option)) << option;
    EXPECT_TRUE(s.Has("uciok\n"));
    EXPECT_TRUE(s.Has("readyok\n"));
}

TEST(UciSession, SearchesByDepthWithInfoAndPonderMove) {
    const Session s = RunSession(
        "setoption name OwnBook value false\nucinewgame\n"
        "position startpos moves e2e4 e7e5 g1f3\ngo depth 5\n");
    EXPECT_TRUE(
        std::regex_search(s.out, std::regex("info depth 5 seldepth [0-9]+ score cp -?[0-9]+ nodes "
                                            "[0-9]+ nps [0-9]+ time [0-9]+ pv [a-h][1-8]")))
        << s.out;
    EXPECT_TRUE(std::regex_search(
        s.out, std::regex("bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8][a-h][1-8]\n")))
        << s.out;
    EXPECT_FALSE(s.Has("info depth 6 "));
}

TEST(UciSession, MateIsReportedAsMate) {
    const Session s = RunSession("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\ngo depth 3\n");
    EXPECT_TRUE(s.Has("score mate 1 ")) << s.out;
    EXPECT_TRUE(s.Has("bestmove a1a8")) << s.out;
    const Session mated =
        RunSession("position fen R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1\ngo depth 3\n");
    EXPECT_TRUE(mated.Has("bestmove 0000")) << mated.out;
    // A mate found once does not end the next searches: they still predict a reply.
    const Session after = RunSession(
        "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\ngo depth 3\n"
        "setoption name OwnBook value false\nposition startpos\ngo depth 3\n");
    EXPECT_TRUE(
        std::regex_search(after.out, std::regex("bestmove [a-h][1-8][a-h][1-8] ponder [a-h][1-8]")))
        << after.out;
}

TEST(UciSession, ClockModesAllAnswer) {
    const char* gos[] = {
        "go wtime 60000 btime 60000 movestogo 40",
        "go wtime 3000 btime 3000 winc 100 binc 100",
        "go movetime 300",
        "go wtime 500 btime 500",
    };
    for (const char* go : gos) {
        const Session s = RunSession(
            std::string("setoption name OwnBook value false\nposition startpos\n") + go + "\n");
        EXPECT_EQ(s.Count("bestmove "), 1) << go << "\n" << s.out;
    }
}

TEST(UciSession, NodesMateAndSearchmoves) {
    Session s =
        RunSession("setoption name OwnBook value false\nposition startpos\ngo nodes 20000\n");
    EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
    EXPECT_FALSE(s.Has("info depth 12 ")) << s.out;
    s = RunSession("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\ngo mate 1\n");
    EXPECT_TRUE(s.Has("score mate 1 ")) << s.out;
    EXPECT_FALSE(s.Has("info depth 2")) << s.out;
    s = RunSession(
        "setoption name OwnBook value false\nposition startpos\ngo depth 2 searchmoves e2e4 "
        "d2d4\n");
    EXPECT_FALSE(s.Has("info string")) << s.out;
    EXPECT_TRUE(std::regex_search(s.out, std::regex("\nbestmove (e2e4|d2d4) "))) << s.out;
    EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
}

// A go with no limit at all stops at the end of input as an endless one does, answers and the
// program exits; a bounded search finishes, answers, and the program exits (the session's time
// limit would fail a hang).
TEST(UciSession, EverySearchAnswersAndExitsAtTheEndOfInput) {
    const char* gos[] = {
        "go",
        "go btime 1000",
        "go depth 4",
        "go nodes 20000",
        "go mate 2",
        "go movetime 200",
        "go wtime 1000 btime 1000",
    };
    for (const char* go : gos) {
        const Session s = RunSession(
            std::string("setoption name OwnBook value false\nposition startpos\n") + go + "\n");
        EXPECT_EQ(s.Count("bestmove "), 1) << go << "\n" << s.out;
        EXPECT_TRUE(std::regex_search(s.out, std::regex("\nbestmove [a-h][1-8][a-h][1-8]")))
            << go << "\n"
            << s.out;
    }
}

TEST(UciSession, InfiniteAndPonderWaitForStopOrPonderhit) {
    Session s = RunSession(
        "setoption name OwnBook value false\nposition startpos\ngo "
        "infinite\nisready\nstop\nquit\n");
    EXPECT_TRUE(s.Has("readyok"));
    EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
    s = RunSession(
        "setoption name OwnBook value false\nposition startpos moves e2e4\n"
        "go ponder wtime 2000 btime 2000\nponderhit\nquit\n");
    EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
    // The input ends during an endless search: it stops and answers, no hang.
    s = RunSession("setoption name OwnBook value false\nposition startpos\ngo infinite\n");
    EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
}

TEST(UciSession, OwnBookPlaysFromTheShippedBook) {
    const Session s =
        RunSession("setoption name OwnBook value true\nposition startpos\ngo depth 3\n");
    EXPECT_TRUE(s.Has("bestmove ")) << s.out;
    EXPECT_FALSE(s.Has("info depth 3 seldepth")) << "a book move needs no search\n" << s.out;
}

TEST(UciSession, DebugCommands) {
    const Session s = RunSession("position startpos moves e2e4\nd\neval\nquit\n");
    EXPECT_TRUE(s.Has("Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")) << s.out;
    EXPECT_TRUE(s.Has("| P |")) << s.out;
    EXPECT_TRUE(
        std::regex_search(s.out, std::regex("Static evaluation: -?[0-9]+ \\(Black to move\\)")))
        << s.out;
    const Session start = RunSession("eval\nquit\n");
    EXPECT_TRUE(start.Has("Static evaluation: 10 (White to move)")) << start.out;
}

TEST(UciSession, BadInputIsNamedAndChangesNothing) {
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"frobnicate", "info string unknown command 'frobnicate'"},
        {"setoption", "info string setoption needs 'name'"},
        {"setoption name Hash value maybe",
         "info string option Hash takes true or false, not 'maybe'"},
        {"setoption name Contempt value lots", "info string option Contempt takes a whole number"},
        {"setoption name Contempt value 5000", "info string option Contempt takes a whole number"},
        {"setoption name Colour value red", "info string unknown option 'Colour'"},
        // A go is never refused: what it cannot read is named, and it searches.
        {"go wtime", "info string go: 'wtime' without a number ignored"},
        {"go depth -3", "info string go: depth -3 read as 1"},
        {"go sideways depth 1", "info string go: 'sideways' ignored"},
        {"go mate x", "info string go: 'mate' without a number ignored; 'x' ignored"},
    };
    for (const auto& c : cases) {
        // After the bad command the position is still the one set before it; a go answers with
        // a move, as a GUI waits for its bestmove.
        const Session s =
            RunSession(std::string("position startpos moves d2d4\n") + c.command + "\nd\nquit\n");
        EXPECT_TRUE(s.Has(c.answer)) << c.command << "\n" << s.out;
        EXPECT_TRUE(s.Has("Fen: rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1"))
            << c.command;
        const bool go = std::string(c.command).rfind("go ", 0) == 0;
        EXPECT_EQ(s.Count("bestmove"), go ? 1 : 0) << c.command;
        EXPECT_FALSE(s.Has("bestmove 0000")) << s.out;
    }
}

// The GUI's game is not the engine's once a move of it is illegal: the whole position is refused.
TEST(UciSession, IllegalMoveRefusesThePosition) {
    const Session s = RunSession("position startpos moves e2e4 e7e5 e1e3 d7d5\nd\ngo depth 1\n");
    EXPECT_TRUE(s.Has("info string illegal move 'e1e3' in position; position refused\n")) << s.out;
    EXPECT_TRUE(s.Has("info string no position (the last position command was refused)\n"))
        << s.out;
    EXPECT_TRUE(s.Has("\nbestmove 0000\n")) << s.out;
    const Session promo =
        RunSession("position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8n\nd\nquit\n");
    EXPECT_TRUE(promo.Has("Fen: 1N2k3/8/8/8/8/8/8/4K3 b - - 0 1")) << promo.out;
}

TEST(UciSession, OptionsAreAccepted) {
    const Session s = RunSession(
        "setoption name Hash value false\nsetoption name Contempt value 30\nsetoption name Random "
        "value true\n"
        "setoption name OwnBook value false\nposition startpos\ngo depth 3\n");
    EXPECT_FALSE(s.Has("info string")) << s.out;
    EXPECT_TRUE(s.Has("bestmove ")) << s.out;
}

// The examination's marks (stage, ending stage, minors developed, kings on opposite wings), the
// tables and the move ordering of one game must not reach the next: after ucinewgame, or a
// position that does not go on with the game, the engine answers as a fresh process does.
TEST(UciSession, NewGameOrNewPositionAnswersAsAFreshProcess) {
    const std::string later =
        "position fen r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQ1RK1 w - - 6 6\n"
        "eval\ngo depth 4\nposition startpos moves e2e4\neval\ngo depth 4\nd\n";
    // Developed minors and castled kings on opposite wings.
    const std::string earlier =
        "position fen r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPPQ1PPP/2KR3R b - - 0 8\n"
        "eval\ngo depth 3\n";
    const std::string options = "setoption name OwnBook value false\n";
    const std::string fresh = WithoutTimes(RunSession(options + later).out);
    ASSERT_NE(fresh.find("bestmove"), std::string::npos) << fresh;
    for (const char* between : {"ucinewgame\n", ""}) {
        const std::string out = WithoutTimes(RunSession(options + earlier + between + later).out);
        ASSERT_GT(out.size(), fresh.size()) << out;
        EXPECT_EQ(out.substr(out.size() - fresh.size()), fresh) << "between: " << between;
    }
}

// go mate N searches N moves deep (2N - 1 plies) at most, stops at a mate it finds, and answers
// in a position without one too. The node cap only guards against a hang.
TEST(UciSession, GoMateStopsAtItsDepthAndAnswers) {
    const struct {
        const char* fen;
        int mate;
        const char* found;  // the mate announced, or null when there is none to find
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1, "score mate 1 "},
        {"7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", 2, "score mate 2 "},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2, nullptr},
        {"r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQ1RK1 w - - 6 6", 3, nullptr},
    };
    for (const auto& c : cases) {
        const Session s =
            RunSession("setoption name OwnBook value false\nposition fen " + std::string(c.fen) +
                       "\ngo mate " + std::to_string(c.mate) + " nodes 5000000\n");
        const int deepest = 2 * c.mate - 1;
        EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
        EXPECT_FALSE(s.Has("info depth " + std::to_string(deepest + 1) + "\n")) << s.out;
        if (c.found) {
            EXPECT_TRUE(s.Has(c.found)) << s.out;
        } else {
            EXPECT_TRUE(s.Has("info depth " + std::to_string(deepest) + "\n")) << s.out;
            EXPECT_FALSE(s.Has("score mate")) << s.out;
        }
    }
}

// A GUI reads a move without its promotion letter as illegal: every move printed carries it.
TEST(UciSession, EveryPrintedMoveCarriesItsPromotionLetter) {
    const struct {
        const char* fen;
        const char* go;
        const char* must_print;  // a promotion the answer shows with its letter
        const char* pawn_steps;  // the pawns' steps to the last row: printed with a letter
    } cases[] = {
        // White promotes; Black's reply in the line promotes too.
        {"8/P7/8/4k3/8/2K5/7p/8 w - - 0 1", "go depth 2", "pv a7a8q h2h1q", "a7a8 h2h1"},
        // Black promotes and the predicted reply (the ponder move) is White's promotion.
        {"8/P7/8/4k3/8/2K5/1p6/8 b - - 0 1", "go depth 3", "bestmove b2b1q ponder a7a8q",
         "b2b1 a7a8"},
        // Only the knight mates: the kind searched is the kind printed.
        {"1rqb4/1pkpP3/1ppp4/8/8/8/8/7K w - - 0 1", "go depth 3", "bestmove e7e8n", "e7e8"},
        {"7k/1P6/8/8/8/8/6p1/K7 b - - 0 1", "go nodes 3000", "bestmove g2g1q", "g2g1 b7b8"},
    };
    const std::regex move("[a-h][1-8][a-h][1-8][qrbn]?");
    for (const auto& c : cases) {
        const Session s = RunSession("position fen " + std::string(c.fen) + "\n" + c.go + "\n");
        EXPECT_TRUE(s.Has(c.must_print)) << c.fen << "\n" << s.out;
        EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
        // Every move of every pv, and the bestmove and ponder move.
        std::istringstream lines(s.out);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            bool moves_follow = false;
            for (std::string w; words >> w;) {
                if (w == "pv" || w == "bestmove" || w == "ponder") {
                    moves_follow = true;
                    continue;
                }
                if (!moves_follow) continue;
                EXPECT_TRUE(std::regex_match(w, move)) << w << " in " << line;
                if (std::string(c.pawn_steps).find(w.substr(0, 4)) != std::string::npos) {
                    EXPECT_EQ(w.size(), 5u) << w << " in " << line;
                }
            }
        }
    }
}

// Commands that arrived while the last search ran are carried out once it returns, even when
// the input has ended meanwhile: nothing a GUI sent is dropped, and every go is answered.
TEST(UciSession, CommandsReadDuringTheLastSearchAreCarriedOut) {
    const Session s = RunSession(
        "setoption name OwnBook value false\nposition startpos\ngo depth 5\nisready\n"
        "position startpos moves e2e4\nd\neval\ngo depth 2\n");
    EXPECT_EQ(s.Count("bestmove "), 2) << s.out;
    EXPECT_TRUE(s.Has("readyok\n")) << s.out;
    EXPECT_TRUE(s.Has("Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")) << s.out;
    EXPECT_TRUE(s.Has("(Black to move)")) << s.out;
}

TEST(UciSession, BenchSignature) {
    // The node count changes only when the search's behaviour changes. The pinned counts are kept
    // in one file; the unit run checks its shallow depth (the second line), the test
    // bench_signature the default depth.
    const std::string file = std::string(BRISANE_TEST_DATA) + "/bench_signature.txt";
    std::ifstream pins(file);
    std::vector<std::pair<int, long>> counts;
    for (std::string line; std::getline(pins, line);) {
        std::istringstream fields(line);
        int depth = 0;
        long nodes = 0;
        if (line.empty() || line[0] == '#' || !(fields >> depth >> nodes)) continue;
        counts.emplace_back(depth, nodes);
    }
    ASSERT_EQ(counts.size(), 2u) << "two pinned depths in " << file;
    const auto [depth, nodes] = counts[1];
    const Session s = RunSession("", "bench " + std::to_string(depth));
    EXPECT_TRUE(s.Has("Nodes searched: " + std::to_string(nodes) + "\n")) << s.out;
}

}  // namespace
}  // namespace brisane
