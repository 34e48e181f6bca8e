#!/bin/sh
# brisane-uci pgn FILE: one FEN per game of each hand-written fixture (board, side, castling and
# en passant as the .fen beside it says), and a clear failure for a game with an illegal move.
set -u
uci=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in comments_variations escaped_tags_setup several_games bom_crlf; do
    if ! "$uci" pgn "$data/$name.pgn" >"$work/out"; then
        echo "$name: brisane-uci pgn failed"
        exit 1
    fi
    cut -d' ' -f1-4 "$work/out" | diff - "$data/$name.fen" || exit 1
done
printf '[Event "x"]\n\n1. e4 e5\n2. Ke3 *\n' >"$work/bad.pgn"
if "$uci" pgn "$work/bad.pgn" >"$work/out" 2>"$work/err"; then
    echo "an illegal move was accepted"
    exit 1
fi
grep -q "game 1: line 4: move 2. Ke3 is not a legal move" "$work/err" || {
    cat "$work/err"
    exit 1
}
echo "pgn command: fixtures and bad input as expected"
