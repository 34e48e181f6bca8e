#!/usr/bin/env bash
# Builds the Release tree with profile-guided optimisation, in two stages in the same build
# directory: an instrumented brisane-uci is trained on the bench and on perft (fixed positions,
# no clock, no network, the same counts on every run), then every target is built from that
# profile. Extra arguments go to the configure step (e.g. -DBRISANE_BENCH=OFF).
#
#   scripts/pgo.sh [BUILD_DIR] [CMAKE_ARGS...]     default build/pgo
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/pgo}
shift $(($# > 0 ? 1 : 0))
jobs=${PGO_JOBS:-$(nproc)}
profile=$(realpath -m "$build")/pgo-profile

# Stage 1: the instrumented program and its training run.
rm -rf "$profile"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRISANE_PGO=GENERATE \
    -DBRISANE_PGO_DIR="$profile" "$@" >/dev/null
cmake --build "$build" -j"$jobs" --target brisane-uci
"$build/apps/brisane-uci" bench >/dev/null
"$build/apps/brisane-uci" perft 5 >/dev/null
"$build/apps/brisane-uci" perft 4 "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" \
    >/dev/null

# Stage 2: every target, optimised from the profile.
cmake -S . -B "$build" -DBRISANE_PGO=USE "$@" >/dev/null
cmake --build "$build" -j"$jobs"
echo "Built $build with profile-guided optimisation (profile in $profile)."
