#!/usr/bin/env bash
# Runs every position of an EPD perft file to every depth it lists and compares the counts.
set -u
exe=$1; epd=$2; failed=0; passed=0
if [ ! -s "$epd" ]; then
    echo "FAIL: the EPD file '$epd' is missing or empty"
    exit 1
fi
while IFS= read -r line; do
    [ -z "$line" ] && continue
    fen=${line%% ;*}
    rest=${line#* ;}
    IFS=';' read -ra fields <<<"$rest"
    for f in "${fields[@]}"; do
        f=$(echo "$f" | xargs)
        depth=${f%% *}; depth=${depth#D}; want=${f##* }
        # A crash or a sanitizer's report at exit fails the position, whatever was printed.
        out=$("$exe" perft "$depth" "$fen"); status=$?
        if [ "$status" -ne 0 ]; then
            echo "FAIL perft $depth [$fen]: brisane-uci exited with status $status"
            failed=$((failed+1)); continue
        fi
        got=$(awk '/^Nodes:/ {print $2}' <<<"$out")
        if [ "$got" = "$want" ]; then passed=$((passed+1)); else
            echo "FAIL perft $depth [$fen]: got $got, want $want"; failed=$((failed+1)); fi
    done
done <"$epd"
echo "$passed passed, $failed failed"
if [ "$passed" -eq 0 ]; then
    echo "FAIL: '$epd' holds no perft count"
    exit 1
fi
[ "$failed" -eq 0 ]
