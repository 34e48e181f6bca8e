#!/usr/bin/env bash
# Measures the levels of play by matches, and prints each match's games, score and rating
# difference with its 95 % interval.
#
#   scripts/calibrate.sh [options] MATCH...     play the matches (what is played already is kept)
#   scripts/calibrate.sh --report [options]     only print the results of what has been played
#
# A MATCH names two players, the first of which is the one measured:
#   L03-L04          level 3 against level 4, each at its node budget
#   L07-SF1350       level 7 against Stockfish with UCI_Elo 1350, at 60 s + 0.6 s a game
#   FULL-SF2000      full strength against Stockfish with UCI_Elo 2000, at 60 s + 0.6 s a game
#   L05-TOGAd2       level 5 against Toga II searching 2 plies a move (another reference)
#   chain            every pair of neighbouring levels below full strength
# Options:
#   --games N        games a match plays (default 100: the fixed openings, each with both
#                    colours, in order)
#   --cores N        games played at once (default: the machine's cores less one)
#   --out DIR        where the games are kept (default build/calibration): DIR/MATCH/NNN.pgn,
#                    one file per finished game; a game whose file exists is not played again
#   --build DIR      the build tree whose brisane-uci and brisane-referee play (build/release)
#   --smoke          two games of level 0 against level 1 in a fresh directory, checked (for CI)
#
# The games are fixed: the same openings in the same order, the levels' own random numbers
# seeded the same at each game's start, so an interrupted calibration resumes where it stopped.
# The reference engines are Debian packages, installed with apt-get when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

games=100
cores=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
out=build/calibration
build=build/release
report_only=0
smoke=0
matches=()
while [ $# -gt 0 ]; do
    case $1 in
    --games) games=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --report) report_only=1; shift ;;
    --smoke) smoke=1; shift ;;
    -h | --help) sed -n '2,27p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "calibrate.sh: unknown option '$1'" >&2; exit 2 ;;
    chain) for i in $(seq 0 10); do matches+=("$(printf 'L%02d-L%02d' "$i" $((i + 1)))"); done; shift ;;
    *) matches+=("$1"); shift ;;
    esac
done
if [ "$smoke" = 1 ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    games=2
    matches=(L00-L01)
fi
case $build in /*) ;; *) build=$root/$build ;; esac
uci=$build/apps/brisane-uci
referee=$build/apps/brisane-referee
openings=$root/scripts/calibration/openings.fen
for program in "$uci" "$referee"; do
    [ -x "$program" ] || { echo "calibrate.sh: no $program; build the tree first" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The players -----------------------------------------------------------------------------------
# Prints the referee's arguments for one player: its name, its command and its options, for the
# colour given (w or b); and, for players on a clock, "clock" on the last line.
player() {
    local who=$1 colour=$2
    case $who in
    L[0-9][0-9])
        printf '%s\n' "$who" "$uci --level $((10#${who#L}))" "--${colour}opt" "OwnBook=false" ;;
    FULL)
        printf '%s\n' "$who" "$uci" "--${colour}opt" "OwnBook=false" clock ;;
    SF[0-9]*)
        printf '%s\n' "$who" "/usr/games/stockfish" "--${colour}opt" "Threads=1" \
            "--${colour}opt" "Hash=16" "--${colour}opt" "UCI_LimitStrength=true" \
            "--${colour}opt" "UCI_Elo=${who#SF}" clock ;;
    TOGAd[0-9]*)
        printf '%s\n' "$who" "/usr/games/toga2" "--${colour}go" "depth ${who#TOGAd}" ;;
    *) echo "calibrate.sh: unknown player '$who'" >&2; return 1 ;;
    esac
}

needs_package() {
    local program=$1 package=$2
    [ -x "$program" ] && return 0
    echo "calibrate.sh: installing $package" >&2
    if [ "$(id -u)" = 0 ]; then apt-get install -y "$package" >&2; else sudo apt-get install -y "$package" >&2; fi
}

# One game: MATCH INDEX. Opening INDEX / 2; the measured player has White in even games.
play_game() {
    local match=$1 index=$2
    local file
    file=$(printf '%s/%s/%03d.pgn' "$out" "$match" "$index")
    [ -s "$file" ] && return 0
    local first=${match%%-*} second=${match#*-}
    local white=$first black=$second
    if [ $((index % 2)) = 1 ]; then white=$second black=$first; fi
    local fen
    fen=$(sed -n "$((index / 2 % $(wc -l <"$openings") + 1))p" "$openings")
    local args=() clock=0 line
    for side in w b; do
        local who=$white
        [ $side = b ] && who=$black
        local lines=()
        mapfile -t lines < <(player "$who" "$side")
        if [ "${lines[-1]}" = clock ]; then clock=1; unset 'lines[-1]'; fi
        args+=("--$([ $side = w ] && echo white || echo black)" "${lines[@]}")
    done
    # Players on a clock play 60 s + 0.6 s a game; the levels' node budgets need none.
    local tc=600+1
    [ "$clock" = 1 ] && tc=60+0.6
    mkdir -p "$out/$match"
    if "$referee" "${args[@]}" --fen "$fen" --tc "$tc" --max-moves 200 \
        --event "Calibration $match" --round "$((index + 1))" --pgn "$file.part" >/dev/null; then
        mv "$file.part" "$file"
    else
        rm -f "$file.part"
        echo "calibrate.sh: game $index of $match was not played" >&2
    fi
}

# The report ------------------------------------------------------------------------------------
# Per match: games, wins, draws and losses of the measured player, its score, and the rating
# difference with its 95 % interval (from the spread of the game scores).
report() {
    local match
    printf '%-14s %6s %5s %5s %5s %7s %8s %17s\n' match games wins draws losses score diff "95% interval"
    for match in "$@"; do
        local first=${match%%-*}
        local files=("$out/$match"/*.pgn)
        [ -e "${files[0]}" ] || continue
        cat "${files[@]}" | awk -v first="$first" -v name="$match" '
            /^\[White "/ { white = substr($0, 9, length($0) - 10) }
            /^\[Result "/ {
                r = substr($0, 10, length($0) - 11)
                s = r == "1-0" ? 1 : r == "0-1" ? 0 : 0.5
                if (white != first) s = 1 - s
                n++; sum += s; sq += s * s
                if (s == 1) w++; else if (s == 0) l++; else d++
            }
            function elo(p) {
                if (p <= 0) return -9999
                if (p >= 1) return 9999
                return -400 * log(1 / p - 1) / log(10)
            }
            END {
                if (n == 0) exit
                p = sum / n
                sd = sqrt((sq / n - p * p) / n)
                lo = elo(p - 1.96 * sd); hi = elo(p + 1.96 * sd)
                printf "%-14s %6d %5d %5d %5d %6.1f%% %+8.0f %8.0f..%-+7.0f\n", name, n, w, d, l, 100 * p, elo(p), lo, hi
            }'
    done
}

if [ "$report_only" = 0 ]; then
    for match in "${matches[@]}"; do
        case $match in *SF*) needs_package /usr/games/stockfish stockfish ;; esac
        case $match in *TOGA*) needs_package /usr/games/toga2 toga2 ;; esac
    done
    export -f play_game player
    export out uci referee openings
    start=$(date +%s)
    for match in "${matches[@]}"; do
        for index in $(seq 0 $((games - 1))); do echo "$match $index"; done
    done | xargs -P "$cores" -L 1 bash -c 'play_game "$0" "$1"'
    echo "calibrate.sh: $(($(date +%s) - start)) s on $cores cores" >&2
fi
[ ${#matches[@]} -gt 0 ] || mapfile -t matches < <(ls "$out")
report "${matches[@]}"
if [ "$smoke" = 1 ]; then
    played=$(ls "$out/L00-L01"/*.pgn 2>/dev/null | wc -l)
    [ "$played" = 2 ] || { echo "calibrate.sh: the smoke run played $played games, not 2" >&2; exit 1; }
    grep -q '^\[Termination "' "$out/L00-L01/000.pgn" || { echo "calibrate.sh: no Termination tag" >&2; exit 1; }
    echo "calibrate.sh: smoke run passed"
fi
