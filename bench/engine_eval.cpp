// Speed of the evaluation: the full scoring (both attack maps and every scorer), the search's
// Evaluate at a node that scores in full, and at a node that takes the lazy estimate.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "eval/evaluate.h"
#include "eval/examine.h"
#include "mechanics/attacks.h"
#include "mechanics/fen.h"
#include "state/engine.h"

namespace brisane {
namespace {

// Middlegame positions from real openings and the perft set.
const char* const MIDDLEGAMES[] = {
    "r1bq1rk1/2ppbppp/p1n2n2/1p2p3/4P3/1B3N2/PPPP1PPP/RNBQR1K1 w - - 2 8",
    "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9",
    "2rq1rk1/pp1bppbp/3p1np1/4n3/3NP2P/1BN1BP2/PPPQ2P1/2KR3R b - - 0 13",
    "r4rk1/1bq1bppp/p2ppn2/1p6/3NPP2/P1N1B3/1PPQB1PP/R4RK1 w - - 2 14",
    "2r2rk1/pb1nqppp/1p2pn2/2pp4/2PP4/1P1BPN2/PB1NQPPP/2R2RK1 w - - 0 13",
    "r1b2rk1/ppq2ppp/2n1pn2/2bp4/8/2NBPN2/PPQ2PPP/R1B2RK1 w - - 4 10",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
};

// The engine is held by pointer, so growing the vector moves only the pointer and the engine stays
// at its address.
struct Position {
    std::unique_ptr<Engine> engine;
    Side side;
};

// Built at the first call and shared by the three benchmarks, which call it before their timed
// loops, so set-up is not measured. Anything a benchmark changes in an engine is still there for
// the next one.
std::vector<Position>& Positions() {
    static std::vector<Position> positions = [] {
        std::vector<Position> v;
        for (const char* fen : MIDDLEGAMES) {
            Position p{std::make_unique<Engine>(), WHITE};
            StartEngine(*p.engine);
            p.side = SetPositionFromFen(*p.engine, fen).side_to_move;
            // Comes after the position is set, since it surveys the position the engine then
            // holds.
            SurveyRootPosition(*p.engine);
            v.push_back(std::move(p));
        }
        return v;
    }();
    return positions;
}

void BM_ScoreInFull(benchmark::State& state) {
    auto& positions = Positions();
    int64_t n = 0;
    for (auto _ : state) {
        for (Position& p : positions) {
            Engine& e = *p.engine;
            // The same engines are scored round after round, so the counts are cleared to start
            // every round alike.
            e.hung_count = {0, 0};
            BuildAttackMap(e, WHITE, e.attack_map[WHITE].data());
            BuildAttackMap(e, BLACK, e.attack_map[BLACK].data());
            int16_t score;
            ScoreInFull(e, p.side, score);
            // Without this the compiler could drop work whose result is never used.
            benchmark::DoNotOptimize(score);
        }
        // Counts positions, not rounds: 1000 rounds over the eight positions make 8000, which
        // kIsRate divides by the elapsed time.
        n += static_cast<int64_t>(positions.size());
    }
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScoreInFull);

void BM_EvaluateFull(benchmark::State& state) {
    auto& positions = Positions();
    int64_t n = 0;
    for (auto _ : state) {
        for (Position& p : positions) {
            // The call differs from the one in BM_EvaluateLazy only in its third argument, 1
            // against 4; search_depth is not raised here either.
            int16_t lone_king, in_check;
            benchmark::DoNotOptimize(
                Evaluate(*p.engine, p.side, 1, -12000, 12000, 0, lone_king, in_check));
        }
        n += static_cast<int64_t>(positions.size());
    }
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateFull);

void BM_EvaluateLazy(benchmark::State& state) {
    auto& positions = Positions();
    // Set on every engine before the loop, so the timed part holds nothing but the Evaluate calls.
    for (Position& p : positions) p.engine->search_depth = 4;
    int64_t n = 0;
    for (auto _ : state) {
        for (Position& p : positions) {
            int16_t lone_king, in_check;
            benchmark::DoNotOptimize(
                Evaluate(*p.engine, p.side, 4, -12000, 12000, 0, lone_king, in_check));
        }
        n += static_cast<int64_t>(positions.size());
    }
    // The engines are shared and the library may run a benchmark function several times, so a
    // depth left at 4 would carry over into later runs of the other benchmarks.
    for (Position& p : positions) p.engine->search_depth = 0;
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateLazy);

}  // namespace
}  // namespace brisane
