// brisane-uci: the engine on the command line. With no arguments it speaks UCI on standard input
// and output; the subcommands perft, divide and bench measure the move generator and the search.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "apps/bench.h"
#include "apps/uci.h"
#include "apps/uci_pgn.h"
#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/perft.h"
#include "state/engine.h"
#include "state/levels.h"

namespace brisane {
namespace {

// Runs one mode chosen by the first argument and returns its result as the exit status. With no
// argument or with --level, control ends in RunUciMode; perft and divide share RunPerft, which
// sets up its own engine through SetUpPerft before it counts. Number arguments are accepted only
// when strtol used up the whole text and the value lies in its range. Apart from pgn, which
// reports its own errors, a wrong command line ends in Usage and status 2.
constexpr int MAX_PERFT_DEPTH = 20;

void PrintUsage(FILE* out) {
    std::fprintf(
        out,
        "usage: brisane-uci                      speak UCI on standard input and output\n"
        "       brisane-uci perft DEPTH [FEN]    count the leaves of the move tree\n"
        "       brisane-uci divide DEPTH [FEN]   the same, under each root move\n"
        "       brisane-uci bench [DEPTH]        search fixed positions; \"Nodes searched: N\"\n"
        "       brisane-uci pgn FILE             the FEN after each game of a PGN file\n"
        "       brisane-uci --level N            speak UCI, playing at level N (0 the weakest,\n"
        "                                        %d full strength) unless UCI_LimitStrength\n"
        "       brisane-uci --help               show this text\n"
        "       brisane-uci --version            show the program's version\n"
        "DEPTH is 1 to %d (bench: 1 to %d, default %d); FEN defaults to the initial position.\n"
        "files:\n"
        "  brisane.boo  the opening book, beside the program or in the installed data\n"
        "               directory (share/games/brisane or share/brisane)\n"
        "  *.pgn        the games read by the pgn command\n"
        "environment: none is read; BRISANE_SCALE, BRISANE_BACKEND, BRISANE_CONFIG_DIR and\n"
        "  XDG_CONFIG_HOME belong to the game window, brisane (see brisane(6)).\n",
        FullStrengthLevel(), MAX_PERFT_DEPTH, MAX_SEARCH_DEPTH, BENCH_DEPTH);
}

// The text goes to standard error, so a script reading standard output never takes it for results.
// Status 2 differs from the 1 that RunPerft returns when the engine cannot start.
int Usage() {
    PrintUsage(stderr);
    return 2;
}

// UCI mode with the book where it should be; a missing book is named by its full path.
int RunUciMode(const UciLimits& limits = UciLimits{}) {
    const std::string book = DefaultBookPath();
    // Only a note: UCI mode starts either way, and standard error keeps the text out of the
    // protocol on standard output.
    if (access(book.c_str(), R_OK) != 0)
        std::fprintf(stderr, "brisane-uci: cannot find %s\n", book.c_str());
    return RunUci(limits);
}

// UCI mode at a level given by its number.
int RunAtLevel(int argc, char** argv) {
    char* end = nullptr;
    // argv[2] is converted only when it is the sole value. Otherwise end stays null, and the argc
    // test that opens the next condition stops it before end is dereferenced.
    const long level = argc == 3 ? std::strtol(argv[2], &end, 10) : -1;
    if (argc != 3 || end == argv[2] || *end != '\0' || level < 0 || level > FullStrengthLevel()) {
        std::fprintf(stderr, "brisane-uci: --level needs a level from 0 to %d\n",
                     FullStrengthLevel());
        return Usage();
    }
    UciLimits limits;
    limits.level = static_cast<int>(level);
    return RunUciMode(limits);
}

// Parses DEPTH and the optional FEN (the remaining arguments joined); sets up the engine.
bool SetUpPerft(Engine& e, int argc, char** argv, int& depth, Side& side) {
    // No message of its own here: the caller answers false with the usage text.
    if (argc < 3) return false;
    char* end = nullptr;
    const long d = std::strtol(argv[2], &end, 10);
    // An empty text leaves end at its start, and "5x" leaves it at the x. A number too big for
    // long comes back as LONG_MAX and fails the range test, so the cast to int below loses
    // nothing.
    if (end == argv[2] || *end != '\0' || d < 1 || d > MAX_PERFT_DEPTH) {
        std::fprintf(stderr, "brisane-uci: depth '%s' is not a number from 1 to %d\n", argv[2],
                     MAX_PERFT_DEPTH);
        return false;
    }
    depth = static_cast<int>(d);
    std::string fen = START_FEN;
    if (argc > 3) {
        fen.clear();
        // An unquoted FEN arrives split at its spaces, one field per argument; joining with single
        // spaces restores it. A quoted one is whole in argv[3] and passes through unchanged.
        for (int i = 3; i < argc; ++i) fen += std::string(i > 3 ? " " : "") + argv[i];
    }
    const FenResult r = SetPositionFromFen(e, fen);
    if (!r.ok) {
        std::fprintf(stderr, "brisane-uci: %s\n", r.error.c_str());
        return false;
    }
    side = r.side_to_move;
    return true;
}

// Both modes need a started engine before the position is set, and both end with the same three
// summary lines.
int RunPerft(int argc, char** argv, bool divide) {
    auto e = std::make_unique<Engine>();
    if (StartEngine(*e) != 0) {
        std::fprintf(stderr, "brisane-uci: out of memory\n");
        return 1;
    }
    int depth = 0;
    Side side = WHITE;
    if (!SetUpPerft(*e, argc, argv, depth, side)) return Usage();
    // The clock starts after the set-up, so the time covers the counting, and in divide mode the
    // printing of the root moves too.
    const auto start = std::chrono::steady_clock::now();
    uint64_t nodes;
    if (divide) {
        nodes = Divide(*e, side, depth, [](const TreeEntry& entry, uint64_t n) {
            // Five characters for the longest text, such as e7e8q, and one for the terminating
            // null.
            char text[6];
            MoveToCoordinates(entry, text);
            std::printf("%s: %llu\n", text, static_cast<unsigned long long>(n));
        });
        std::printf("\n");
    } else {
        nodes = Perft(*e, side, depth);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Nodes: %llu\n", static_cast<unsigned long long>(nodes));
    std::printf("Time: %.3f s\n", seconds);
    // A count too short for the clock to register would divide by zero, so it prints 0. Otherwise
    // 1000 nodes in 0.5 s print 2000.
    std::printf("Nodes per second: %.0f\n", seconds > 0 ? nodes / seconds : 0.0);
    return 0;
}

// The depth may be left out, which keeps BENCH_DEPTH, but a second value is refused rather than
// ignored.
int RunBenchCommand(int argc, char** argv) {
    int depth = BENCH_DEPTH;
    if (argc > 3) return Usage();
    if (argc == 3) {
        char* end = nullptr;
        const long d = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || d < 1 || d > MAX_SEARCH_DEPTH) {
            std::fprintf(stderr, "brisane-uci: bench depth '%s' is not a number from 1 to %d\n",
                         argv[2], MAX_SEARCH_DEPTH);
            return Usage();
        }
        depth = static_cast<int>(d);
    }
    return RunBench(depth);
}

}  // namespace
}  // namespace brisane

int main(int argc, char** argv) {
    using namespace brisane;
    if (argc < 2) return RunUciMode();
    const std::string command = argv[1];
    if (command == "perft") return RunPerft(argc, argv, false);
    if (command == "divide") return RunPerft(argc, argv, true);
    if (command == "bench") return RunBenchCommand(argc, argv);
    if (command == "--level") return RunAtLevel(argc, argv);
    // Any number of values but one is passed on as null, which RunPgnCommand answers with its own
    // usage line and status 1.
    if (command == "pgn") return RunPgnCommand(argc == 3 ? argv[2] : nullptr, std::cout);
    if (command == "--help" || command == "-h" || command == "--version") {
        // These options take no value, so "--help perft" is an error and not a help request.
        if (argc > 2) {
            std::fprintf(stderr, "brisane-uci: unexpected argument '%s'\n", argv[2]);
            return Usage();
        }
        if (command == "--version")
            std::printf("brisane-uci %s\n", BRISANE_VERSION);
        else
            PrintUsage(stdout);
        // Text that was asked for goes to standard output with status 0, unlike the same text from
        // Usage.
        return 0;
    }
    // An empty argument is also handled here: command[0] is then the null character, so it is
    // reported as an unknown command.
    if (command[0] == '-')
        std::fprintf(stderr, "brisane-uci: unknown option '%s'\n", command.c_str());
    else
        std::fprintf(stderr, "brisane-uci: unknown command '%s'\n", command.c_str());
    return Usage();
}
