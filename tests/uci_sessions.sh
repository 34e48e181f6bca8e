#!/usr/bin/env bash
# brisane-uci as a careless or hostile GUI drives it, session by session: searchmoves with other
# limits, a go with no limit at the end of input, out-of-range and unknown go words, a refused
# position, castling letters by the rooks' files, a long game, the FEN's halfmove clock, blanks
# in setoption, raw bytes in an unknown command, CR LF line ends.
#
# A `d` goes before every `go`, so each search's position is known by its FEN; every bestmove is
# then checked against the legal moves of that position as `brisane-uci divide 1 FEN` lists
# them. `bestmove 0000` is right only where the engine holds no position (a refused one) or the
# position has no legal move. Each session must end by itself and exit with status 0 (a time
# limit fails a hang).
#
# usage: uci_sessions.sh BRISANE_UCI
set -u
uci=${1:?usage: uci_sessions.sh BRISANE_UCI}
passed=0
failed=0

fail() {
    echo "FAIL $name: $*"
    echo "--- input:"
    printf '%s' "$input" | cat -A | head -40
    echo "--- output:"
    printf '%s\n' "$out" | cat -A | head -80
    failed=$((failed + 1))
}

# Every bestmove of $out is legal in the position the `d` before it showed (0000 only with no
# position, or none legal); prints the bestmoves, one a line. False with the fault named.
check_bestmoves() {
    local fen="" line move legal
    while IFS= read -r line; do
        case $line in
        "Fen: "*) fen=${line#Fen: } ;;
        "info string no position"*) fen="" ;;
        "bestmove "*)
            move=${line#bestmove }
            move=${move%% *}
            if [ -z "$fen" ]; then
                [ "$move" = 0000 ] || { echo "bestmove $move with no position held"; return 1; }
            else
                # shellcheck disable=SC2086 # the FEN's fields are the arguments
                legal=$("$uci" divide 1 $fen | sed -n 's/^\([a-h][1-8][a-h][1-8][qrbn]\{0,1\}\): .*/\1/p')
                if [ "$move" = 0000 ]; then
                    [ -z "$legal" ] || { echo "bestmove 0000 in $fen, which has legal moves"; return 1; }
                elif ! grep -qx "$move" <<<"$legal"; then
                    echo "bestmove $move is not legal in $fen"
                    return 1
                fi
            fi
            echo "$move" >>"$moves_file"
            ;;
        esac
    done <<<"$out"
}

# session NAME INPUT [CHECK ...]: runs the session and applies the checks:
#   best=M1|M2...  every bestmove is one of these     has=TEXT  the output has TEXT
#   bestmoves=N    exactly N bestmoves (default: one per go)   lacks=TEXT  it has not
#   printable      the output holds printable characters and line ends only
session() {
    name=$1
    input=$(printf '%b' "$2" | sed 's/^go\b/d\ngo/')$'\n'
    shift 2
    out=$(printf '%s' "$input" | timeout 60 "$uci" 2>&1)
    local code=$? check want gos count
    if [ $code -ne 0 ]; then
        fail "exit status $code (124: no end within 60 s)"
        return
    fi
    moves_file=$(mktemp)
    local fault
    if ! fault=$(check_bestmoves); then
        rm -f "$moves_file"
        fail "$fault"
        return
    fi
    gos=$(grep -c '^go\b' <<<"$input")
    want=$gos
    for check in "$@"; do
        case $check in
        bestmoves=*) want=${check#bestmoves=} ;;
        esac
    done
    count=$(wc -l <"$moves_file")
    if [ "$count" -ne "$want" ]; then
        rm -f "$moves_file"
        fail "$count bestmoves for $want"
        return
    fi
    for check in "$@"; do
        case $check in
        best=*)
            if grep -qvxE "${check#best=}" "$moves_file"; then
                rm -f "$moves_file"
                fail "a bestmove is not one of ${check#best=}"
                return
            fi
            ;;
        has=*)
            grep -qF -- "${check#has=}" <<<"$out" || { rm -f "$moves_file"; fail "no '${check#has=}'"; return; }
            ;;
        lacks=*)
            if grep -qF -- "${check#lacks=}" <<<"$out"; then
                rm -f "$moves_file"
                fail "'${check#lacks=}' printed"
                return
            fi
            ;;
        printable)
            if LC_ALL=C grep -q '[^[:print:]]' <<<"$out"; then
                rm -f "$moves_file"
                fail "a byte that is not printable reached the output"
                return
            fi
            ;;
        esac
    done
    rm -f "$moves_file"
    passed=$((passed + 1))
    echo "ok $name"
}

nobook='setoption name OwnBook value false\n'

# 1. searchmoves: only the legal moves listed, and the other limits on the line still hold.
session "searchmoves with a clock" "${nobook}position startpos\ngo searchmoves e2e4 wtime 1000 btime 1000" \
    best=e2e4
session "searchmoves with a depth" "${nobook}position startpos\ngo searchmoves e2e4 d2d4 depth 3" \
    'best=e2e4|d2d4' lacks="info depth 4"
session "searchmoves naming illegal moves" "position startpos moves e2e4\ngo searchmoves e7e4 zz g8f6 depth 2" \
    best=g8f6 "has=info string go: searchmoves: 'e7e4' is no legal move here, left out"
session "searchmoves with no legal move" "position startpos\ngo depth 2 searchmoves e1e2" \
    "has=searching every move"

# 2. A go with no limit ends with the input; bounded searches finish, answer, and the program
# exits.
session "go without a limit at the end of input" "${nobook}position startpos\ngo"
session "go with only the other side's clock" "${nobook}position startpos\ngo btime 1000"
session "bounded searches at the end of input" \
    "${nobook}position startpos\ngo depth 4\ngo nodes 5000\ngo mate 2\ngo movetime 100\ngo wtime 500 btime 500"

# 3. Out-of-range numbers are clamped and unknown words ignored: a legal move every time.
session "go's numbers out of range" \
    "${nobook}position startpos moves d2d4\ngo wtime -100 btime -100\ngo movetime -1\ngo wtime 9999999999999 btime 9999999999999 depth 2\ngo depth 0\ngo nodes 0\ngo mate 0\ngo sideways depth 2\ngo depth\ngo mate x" \
    "has=info string go: wtime -100 read as 0; btime -100 read as 0" "has=info string go: 'sideways' ignored" \
    lacks="bestmove 0000"
session "no time left, mated or stalemated" \
    "position fen R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1\ngo wtime 0 btime 0\nposition fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1\ngo movetime -5"

# 4. A refused position holds no position until a valid one; the rooks' files name castling
# rights.
session "a refused position holds none" \
    "${nobook}position startpos moves e2e4\nposition fen rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e5 0 2\ngo depth 2\nposition fen rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w HAha e6 0 2\ngo depth 2" \
    "has=info string go: no position to search" "has=Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"
session "an illegal move refuses the position" \
    "${nobook}position startpos moves e2e4 e7e5 e1e3\ngo depth 1\nposition startpos moves e2e4 e7e5\ngo depth 1" \
    "has=illegal move 'e1e3' in position; position refused"

# 5. A game longer than any record: the answer is a legal move of its last position.
shuffles=""
for ((i = 0; i < 160; ++i)); do shuffles+=" g1f3 g8f6 f3g1 f6g8"; done
session "a game of 641 plies" "${nobook}position startpos moves${shuffles} g1f3\ngo depth 3" \
    "has=Fen: rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 641 321"
session "a long game after a pawn move" "${nobook}position startpos moves${shuffles} e2e4 e7e5\ngo depth 3" \
    "has=Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 322"

# 6. The FEN's halfmove clock counts toward the fifty-move rule; a mate on the hundredth ply
# stays a mate.
session "the halfmove clock at 99" "position fen 8/8/8/4k3/8/8/8/4K2R w K - 99 80\ngo depth 6" \
    "has= score cp 0 "
session "a mate on the hundredth ply" "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 99 80\ngo depth 3" \
    best=a1a8 "has= score mate 1 "

# 7. setoption's words are separated by any run of blanks; names match in any case.
session "blanks in setoption" \
    "setoption   name   OwnBook   value   false\nsetoption\tname\tRANDOM\tvalue  true\nposition startpos\ngo depth 3" \
    lacks="info string" "has=info depth 3 seldepth"

# 8. An unknown command is echoed printable and short.
session "raw bytes in an unknown command" \
    "\x01\xff\x1b[2J\x07 now\n$(printf '%0200d' 0)\nisready\nposition startpos\ngo depth 1" \
    printable "has=info string unknown command '\\x01\\xFF\\x1B[2J\\x07'" has=readyok

# CR LF line ends read as the lines they end.
session "CR LF line ends" "setoption name OwnBook value false\r\nisready\r\nposition startpos moves e2e4\r\ngo depth 2\r" \
    lacks="info string" has=readyok

echo "uci_sessions: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
