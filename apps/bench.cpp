#include "apps/bench.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "apps/uci_io.h"
#include "engine/engine.h"
#include "engine/search.h"
#include "mechanics/fen.h"

namespace brisane {

namespace {

// Openings, middlegames and endings of every kind; positions from well-known test suites.
constexpr const char* BENCH_POSITIONS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 11",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
    "rq3rk1/ppp2ppp/1bnpb3/3N2B1/3NP3/7P/PPPQ1PP1/2KR3R w - - 7 14",
    "r1bq1r1k/1pp1n1pp/1p1p4/4p2Q/4Pp2/1BNP4/PPP2PPP/3R1RK1 w - - 2 14",
    "r3r1k1/2p2ppp/p1p1bn2/8/1q2P3/2NPQN2/PPP3PP/R4RK1 b - - 2 15",
    "r1bbk1nr/pp3p1p/2n5/1N4p1/2Np1B2/8/PPP2PPP/2KR1B1R w kq - 0 13",
    "r1bq1rk1/ppp1nppp/4n3/3p3Q/3P4/1BP1B3/PP1N2PP/R4RK1 w - - 1 16",
    "4r1k1/r1q2ppp/ppp2n2/4P3/5Rb1/1N1BQ3/PPP3PP/R5K1 w - - 1 17",
    "2rqkb1r/ppp2p2/2npb1p1/1N1Nn2p/2P1PP2/8/PP2B1PP/R1BQK2R b KQ - 0 11",
    "r1bq1r1k/b1p1npp1/p2p3p/1p6/3PP3/1B2NN2/PP3PPP/R2Q1RK1 w - - 1 16",
    "3r1rk1/p5pp/bpp1pp2/8/q1PP1P2/b3P3/P2NQRPP/1R2B1K1 b - - 6 22",
    "6k1/6p1/6Pp/ppp5/3pn2P/1P3K2/1PP2P2/3N4 b - - 0 1",
    "3b4/5kp1/1p1p1p1p/pP1PpP1P/P1P1P3/3KN3/8/8 w - - 0 1",
    "2K5/p7/7P/5pR1/8/5k2/r7/8 w - - 0 1",
    "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4 w - - 0 1",
    "7k/3p2pp/4q3/8/4Q3/5Kp1/P6b/8 w - - 0 1",
    "8/8/8/8/5kp1/P7/8/1K1N4 w - - 0 1",
    "8/8/1P6/5pr1/8/4R3/7k/2K5 w - - 0 1",
};

// A display that shows nothing and whose clock stands still, so that no search is cut by time.
class BenchDisplay : public Display {
  public:
    int32_t Now() override { return 1000000; }
};

}  // namespace

uint64_t BenchNodes(int depth, double* seconds, bool print) {
    BenchDisplay display;
    auto e = std::make_unique<Engine>();
    e->display = &display;
    if (StartEngine(*e) != 0) return 0;
    uint64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    int index = 0;
    for (const char* fen : BENCH_POSITIONS) {
        ++index;
        StartNewGame(*e);
        e->book = 0;
        e->time_control_on = 0;
        e->fixed_move_time = 99999;
        const FenResult r = SetPositionFromFen(*e, fen);
        if (!r.ok) continue;
        e->max_search_depth = static_cast<int16_t>(depth);
        e->search_depth = 0;
        e->computer_side = r.side_to_move;
        e->opponent_side = opponent_of[r.side_to_move];
        ChooseComputerMove(*e, r.side_to_move, MODE_MOVE);
        total += static_cast<uint64_t>(e->node_count);
        if (print)
            std::printf(
                "Position %2d: %-5s score %6d nodes %10d\n", index,
                MoveText(MakeMove(e->tree[0].from, e->tree[0].to), e->tree[0].flags).c_str(),
                e->root_score, e->node_count);
    }
    if (seconds)
        *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return total;
}

int RunBench(int depth) {
    double seconds = 0;
    const uint64_t nodes = BenchNodes(depth, &seconds, true);
    std::printf("\nDepth: %d\nNodes searched: %llu\nTime: %.3f s\nNodes per second: %.0f\n", depth,
                static_cast<unsigned long long>(nodes), seconds,
                seconds > 0 ? nodes / seconds : 0.0);
    return 0;
}

}  // namespace brisane
