#!/usr/bin/env bash
# Measures the engine's speed in a built tree: perft 6 leaves per second, the bench's nodes per
# second and its signature, full evaluations per second, and the instruction counts of two fixed
# small workloads under callgrind (the same for the same binary whatever else the machine does).
#
#   scripts/speed.sh [BUILD_DIR]     default build/release; the evaluation figure needs the
#                                    benchmarks built (BRISANE_BENCH=ON, the default)
#   SPEED_NO_CALLGRIND=1             skips the instruction counts
#   SPEED_PROFILE_DIR=DIR            keeps the callgrind files there (callgrind.perft4 and
#                                    callgrind.bench4) for callgrind_annotate
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
uci=$build/apps/brisane-uci
evalbench=$build/bench/brisane_bench
[ -x "$uci" ] || { echo "speed.sh: no $uci; build the tree first" >&2; exit 1; }

# Wall-clock figures: one run each.
# The pinned counts: perft 6 of the initial position from the perft table, the bench's from the
# file of its node counts (its first line: the default depth).
perft6=$(sed -n '1s/.*;D6 \([0-9]*\).*/\1/p' tests/data/perft.epd)
read -r bench_depth bench_pin < <(grep -m1 -E '^[0-9]+ [0-9]+$' tests/data/bench_signature.txt)

perft=$("$uci" perft 6)
leaves=$(awk '/^Nodes:/ {print $2}' <<<"$perft")
perft_rate=$(awk '/^Nodes per second:/ {print $4}' <<<"$perft")
[ "$leaves" = "$perft6" ] || { echo "speed.sh: perft 6 counted $leaves leaves, not $perft6" >&2; exit 1; }
printf 'perft 6 (every leaf made):  %12.2f M leaves/s\n' "$(bc -l <<<"$perft_rate / 1000000")"

bench=$("$uci" bench "$bench_depth")
signature=$(awk '/^Nodes searched:/ {print $3}' <<<"$bench")
bench_rate=$(awk '/^Nodes per second:/ {print $4}' <<<"$bench")
printf 'bench (depth %s):            %12.2f M nodes/s   signature %s%s\n' "$bench_depth" \
    "$(bc -l <<<"$bench_rate / 1000000")" "$signature" \
    "$([ "$signature" = "$bench_pin" ] && echo "" || echo "  (NOT $bench_pin)")"

if [ -x "$evalbench" ]; then
    rate=$("$evalbench" --benchmark_filter='^BM_ScoreInFull$' --benchmark_min_time=1 2>/dev/null |
        sed -n 's/.*evals\/s=\([0-9.]*\)\([kMG]\)\/s.*/\1 \2/p')
    read -r value unit <<<"$rate"
    case $unit in k) value=$(bc -l <<<"$value / 1000") ;; G) value=$(bc -l <<<"$value * 1000") ;; esac
    printf 'full evaluation:            %12.2f M evals/s   (ScoreInFull, both attack maps)\n' "$value"
else
    echo "full evaluation:            (no $evalbench: configure with -DBRISANE_BENCH=ON)"
fi

# Instruction counts of the fixed workloads.
[ -n "${SPEED_NO_CALLGRIND:-}" ] && exit 0
command -v valgrind >/dev/null || { echo "instruction counts: valgrind is not installed"; exit 0; }
dir=${SPEED_PROFILE_DIR:-$(mktemp -d)}
mkdir -p "$dir"
count() {
    local name=$1; shift
    valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.$name" "$uci" "$@" \
        >/dev/null 2>"$dir/callgrind.$name.log"
    awk '/^summary:/ {print $2}' "$dir/callgrind.$name"
}
grouped() { sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/' -e 'ta' <<<"$1"; }
printf 'perft 4 instructions:       %15s\n' "$(grouped "$(count perft4 perft 4)")"
printf 'bench 4 instructions:       %15s\n' "$(grouped "$(count bench4 bench 4)")"
[ -n "${SPEED_PROFILE_DIR:-}" ] || rm -rf "$dir"
