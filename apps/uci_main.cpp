// brisane-uci: the engine on the command line. With no arguments it speaks UCI on standard input
// and output; the subcommands perft, divide and bench measure the move generator and the search.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "apps/bench.h"
#include "apps/uci.h"
#include "apps/uci_pgn.h"
#include "engine/engine.h"
#include "mechanics/fen.h"
#include "mechanics/perft.h"

namespace brisane {
namespace {

constexpr int MAX_PERFT_DEPTH = 20;

int Usage() {
    std::fprintf(
        stderr,
        "usage: brisane-uci [perft DEPTH [FEN] | divide DEPTH [FEN] | bench [DEPTH] | pgn FILE]\n"
        "       DEPTH is 1 to %d; FEN defaults to the initial position; with no\n"
        "       arguments the engine speaks UCI on standard input and output\n",
        MAX_PERFT_DEPTH);
    return 2;
}

// Parses DEPTH and the optional FEN (the remaining arguments joined); sets up the engine.
bool SetUpPerft(Engine& e, int argc, char** argv, int& depth, Side& side) {
    if (argc < 3) return false;
    char* end = nullptr;
    const long d = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || d < 1 || d > MAX_PERFT_DEPTH) {
        std::fprintf(stderr, "brisane-uci: depth '%s' is not a number from 1 to %d\n", argv[2],
                     MAX_PERFT_DEPTH);
        return false;
    }
    depth = static_cast<int>(d);
    std::string fen = START_FEN;
    if (argc > 3) {
        fen.clear();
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

int RunPerft(int argc, char** argv, bool divide) {
    auto e = std::make_unique<Engine>();
    if (StartEngine(*e) != 0) {
        std::fprintf(stderr, "brisane-uci: out of memory\n");
        return 1;
    }
    int depth = 0;
    Side side = WHITE;
    if (!SetUpPerft(*e, argc, argv, depth, side)) return Usage();
    const auto start = std::chrono::steady_clock::now();
    uint64_t nodes;
    if (divide) {
        nodes = Divide(*e, side, depth, [](const TreeEntry& entry, uint64_t n) {
            char text[6];
            MoveToCoordinates(entry, text);
            std::printf("%s: %llu\n", text, static_cast<unsigned long long>(n));
        });
        std::printf("\n");
    } else {
        e->tree_start[1] = 0;
        nodes = Perft(*e, side, depth);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Nodes: %llu\n", static_cast<unsigned long long>(nodes));
    std::printf("Time: %.3f s\n", seconds);
    std::printf("Nodes per second: %.0f\n", seconds > 0 ? nodes / seconds : 0.0);
    return 0;
}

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
    if (argc < 2) return RunUci();
    const std::string command = argv[1];
    if (command == "perft") return RunPerft(argc, argv, false);
    if (command == "divide") return RunPerft(argc, argv, true);
    if (command == "bench") return RunBenchCommand(argc, argv);
    if (command == "pgn") return RunPgnCommand(argc == 3 ? argv[2] : nullptr, std::cout);
    return Usage();
}
