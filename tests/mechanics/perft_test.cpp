// Perft at the cheaper depths of the published table, and the perft/divide command line.
#include "mechanics/perft.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "../support/board_text.h"

namespace brisane {
namespace {

// Checks move counting in two ways: by calling Perft directly and comparing it with the counts in
// perft.epd, and by running the command-line program and reading what it prints. RunCli starts the
// program through the shell and gathers its exit code and both output streams in a CliRun, which
// the two command tests search for expected text. In the first test each count gets a new engine,
// so nothing carries over from one depth to the next.
TEST(Perft, PublishedCountsAtCheapDepths) {
    std::ifstream in(std::string(BRISANE_TEST_DATA) + "/perft.epd");
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const std::string fen = line.substr(0, line.find(" ;"));
        std::istringstream fields(line.substr(line.find(" ;") + 2));
        for (std::string f; std::getline(fields, f, ';');) {
            int depth = 0;
            unsigned long long want = 0;
            // For the text after the FEN, "D1 20 ;D2 400", the pieces are "D1 20 " and "D2 400";
            // the first gives depth 1 and count 20. The blank that opens the format also matches
            // no space at all.
            ASSERT_EQ(std::sscanf(f.c_str(), " D%d %llu", &depth, &want), 2) << f;
            if (want > 200000) continue;  // the slow label runs the rest
            auto e = testing::NewEngine(fen);
            const FenResult r = SetPositionFromFen(*e, fen);
            EXPECT_EQ(Perft(*e, r.side_to_move, depth), want) << fen << " depth " << depth;
            ++checked;
        }
    }
    // With an unreadable data file the loop would compare nothing and the test would pass.
    EXPECT_GT(checked, 10);
}

struct CliRun {
    int code;
    std::string out, err;
};

CliRun RunCli(const std::string& args) {
    const std::string err_file =
        ::testing::TempDir() + "/uci_err_" + std::to_string(getpid()) + ".txt";
    // popen returns only standard output, so standard error goes to a file. The arguments are not
    // quoted: the shell splits a FEN into its separate fields.
    const std::string cmd =
        std::string(BRISANE_UCI_EXE) + " " + args + " 2>" + err_file + " </dev/null";
    CliRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    // pclose waits for the program to end, so the error file is complete before it is read below.
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(err_file);
    std::stringstream ss;
    ss << err.rdbuf();
    r.err = ss.str();
    return r;
}

TEST(PerftCommand, CountsAndDivide) {
    CliRun r = RunCli("perft 3");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Nodes: 8902\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Nodes per second:"), std::string::npos);
    r = RunCli("divide 2 r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("e1g1: 43\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Nodes: 2039\n"), std::string::npos);
    r = RunCli("divide 1 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("b7b8q: 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("b7b8n: 1\n"), std::string::npos) << r.out;
}

TEST(PerftCommand, BadArgumentsGiveUsageAndCodeTwo) {
    const struct {
        const char* args;
        const char* stderr_part;
    } cases[] = {
        {"perft", "usage:"},
        {"perft x", "depth 'x' is not a number"},
        {"perft 0", "depth '0'"},
        {"perft 99", "depth '99'"},
        {"perft 3x", "depth '3x'"},
        {"divide 2 rnbqkbnr/pppppppp w", "FEN has 2 fields"},
        {"perft 2 8/8/8/8/8/8/8/8 w - - 0 1", "0 White kings"},
        {"frobnicate", "usage:"},
    };
    for (const auto& c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.stderr_part), std::string::npos) << c.args << " -> " << r.err;
        // Every refusal must also print the usage text, not just the specific message.
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << c.args;
    }
}

}  // namespace
}  // namespace brisane
