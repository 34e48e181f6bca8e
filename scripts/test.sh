#!/usr/bin/env bash
# Builds and runs every test: the Release build with the full perft table (warnings are
# errors), the Debian package made from it (checked, installed, run and removed), the unit tests
# once more under AddressSanitizer + UndefinedBehaviorSanitizer and once more built by clang, a
# short run of every fuzz target, and last the formatting check.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
# The reference images are compared, never rewritten, by this run.
unset BRISANE_UPDATE_GOLDEN
# Seconds each fuzz target runs.
fuzz_seconds=${BRISANE_FUZZ_SECONDS:-20}

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBRISANE_WERROR=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j"$jobs"
tests/package_test.sh build/release

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DBRISANE_SANITIZE=ON -DBRISANE_BENCH=OFF \
    -DBRISANE_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j"$jobs" -LE slow

# A second compiler: clang builds everything and runs the unit tests.
cmake -S . -B build/clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER=clang -DBRISANE_BENCH=OFF -DBRISANE_WERROR=ON >/dev/null
cmake --build build/clang -j"$jobs"
ctest --test-dir build/clang --output-on-failure --no-tests=error -j"$jobs" -LE slow

scripts/fuzz.sh all "$fuzz_seconds"

scripts/format_check.sh
