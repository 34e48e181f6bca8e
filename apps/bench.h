// The bench: a fixed set of positions searched to a fixed depth with the book off. Its node
// count is a signature of the search's behaviour.
#pragma once

#include <cstdint>

namespace brisane {

constexpr int BENCH_DEPTH = 6;

// Searches every bench position; fills the total nodes. Deterministic: the clock is frozen.
uint64_t BenchNodes(int depth, double* seconds = nullptr, bool print = false);
// Prints per-position figures, "Nodes searched: N" and the nodes per second.
int RunBench(int depth);

}  // namespace brisane
