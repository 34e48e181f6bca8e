// brisane-uci driven by scripted sessions on its standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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

// Runs the engine on the given input (a time limit guards against a hang). A "quit" read
// during a search stops it, so sessions that want a whole search end with the input instead.
Session RunSession(const std::string& input, const std::string& args = "") {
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
    return s;
}

TEST(UciSession, Handshake) {
    const Session s = RunSession("uci\nisready\nquit\n");
    EXPECT_EQ(s.code, 0);
    EXPECT_TRUE(s.Has("id name Brisane\n"));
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
    EXPECT_TRUE(s.Has("info string go: searchmoves is not supported; searching every move"))
        << s.out;
    EXPECT_EQ(s.Count("bestmove "), 1) << s.out;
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
    EXPECT_EQ(s.code, 0);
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
        {"position", "info string position needs 'startpos' or 'fen'"},
        {"position sideways", "info string position needs 'startpos' or 'fen', not 'sideways'"},
        {"position fen", "info string position fen needs a FEN"},
        {"position startpos e2e4", "info string position: unexpected 'e2e4' (expected 'moves')"},
        {"position fen 8/8/8/8/8/8/8/8 w - - 0 1",
         "info string position refused: FEN has 0 White kings"},
        {"go wtime", "info string go: 'wtime' needs a whole number"},
        {"go depth -3", "info string go: 'depth' needs a whole number"},
        {"go depth 0", "info string go: 'depth' needs a whole number of at least 1"},
        {"go sideways", "info string go: unknown parameter 'sideways'"},
        {"go nodes 0", "info string go: 'nodes' needs a whole number of at least 1"},
        {"go mate x", "info string go: 'mate' needs a whole number"},
        {"setoption", "info string setoption needs 'name'"},
        {"setoption name Hash value maybe",
         "info string option Hash takes true or false, not 'maybe'"},
        {"setoption name Contempt value lots", "info string option Contempt takes a whole number"},
        {"setoption name Contempt value 5000", "info string option Contempt takes a whole number"},
        {"setoption name Colour value red", "info string unknown option 'Colour'"},
    };
    for (const auto& c : cases) {
        // After the bad command the position is still the one set before it.
        const Session s =
            RunSession(std::string("position startpos moves d2d4\n") + c.command + "\nd\nquit\n");
        EXPECT_TRUE(s.Has(c.answer)) << c.command << "\n" << s.out;
        EXPECT_TRUE(s.Has("Fen: rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1"))
            << c.command;
        // A refused go is still answered (a GUI waits for it), with no move.
        const bool go = std::string(c.command).rfind("go ", 0) == 0;
        EXPECT_EQ(s.Has("bestmove"), go) << c.command;
        if (go) {
            EXPECT_TRUE(s.Has("bestmove 0000")) << c.command;
        }
        EXPECT_EQ(s.code, 0);
    }
}

TEST(UciSession, IllegalMoveStopsTheMovesThere) {
    const Session s = RunSession("position startpos moves e2e4 e7e5 e1e3 d7d5\nd\nquit\n");
    EXPECT_TRUE(s.Has("info string illegal move 'e1e3' in position; moves stop before it"))
        << s.out;
    EXPECT_TRUE(s.Has("Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"))
        << s.out;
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

TEST(UciSession, BenchSignature) {
    // The node count changes only when the search's behaviour changes.
    const Session s = RunSession("", "bench 3");
    EXPECT_EQ(s.code, 0);
    EXPECT_TRUE(s.Has("Nodes searched: 67733\n")) << s.out;
}

}  // namespace
}  // namespace brisane
