#!/usr/bin/env bash
# Runs a fuzz target (fuzz/fuzz_TARGET.cpp) under libFuzzer for SECONDS, or every target in turn
# with `all`. The clang build lives in build/fuzz; each target keeps its growing corpus in
# build/fuzz/runs/TARGET (seeded from fuzz/corpus/TARGET and the inputs of past findings in
# tests/data/fuzz_regressions/TARGET). A finding (a crash, a broken property, a hang) is saved
# in build/fuzz/findings/TARGET and fails the run: copy it to tests/data/fuzz_regressions/TARGET
# once mended, so that the unit tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ]; then
    echo "usage: scripts/fuzz.sh TARGET|all SECONDS" >&2
    echo "targets: $(ls fuzz/fuzz_*.cpp | sed 's|fuzz/fuzz_||; s|\.cpp||' | tr '\n' ' ')" >&2
    exit 2
fi
target=$1; seconds=$2
if [ "$target" = all ]; then
    targets=($(ls fuzz/fuzz_*.cpp | sed 's|fuzz/fuzz_||; s|\.cpp||'))
else
    [ -f "fuzz/fuzz_$target.cpp" ] || { echo "no fuzz target '$target'" >&2; exit 2; }
    targets=("$target")
fi

build=${BRISANE_FUZZ_BUILD:-build/fuzz}  # another folder for the clang build, if wanted
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER=clang -DBRISANE_FUZZ=ON -DBRISANE_TESTS=OFF -DBRISANE_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

failed=0
for t in "${targets[@]}"; do
    runs=$build/runs/$t findings=$build/findings/$t
    mkdir -p "$runs" "$findings"
    seeds=(fuzz/corpus/"$t")
    [ -d "tests/data/fuzz_regressions/$t" ] && seeds+=("tests/data/fuzz_regressions/$t")
    options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
             -artifact_prefix="$findings/")
    [ -f "fuzz/dict/$t.dict" ] && options+=(-dict="fuzz/dict/$t.dict")
    echo "== fuzz_$t for $seconds s"
    log=$build/fuzz_$t.log
    if "$build/fuzz/fuzz_$t" "${options[@]}" "$runs" "${seeds[@]}" >"$log" 2>&1; then
        tr '\r' '\n' <"$log" | grep -E '^#[0-9]+[[:space:]]+DONE' | tail -1 || true
    else
        tail -n 40 "$log"
        echo "FAIL: fuzz_$t found a fault; the input is in $findings"
        failed=1
    fi
done
exit "$failed"
