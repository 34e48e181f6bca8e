#!/usr/bin/env bash
# A PGN game opened through File > Open in the SDL2 window on a virtual X display, a capture
# typed as the program writes it, and a refused file: File > Open opening.pgn (1. e4 f5), F2 and
# "exf5" played and answered, then File > Open broken.pgn shows a box that gives the reason under
# "Loading saved game failed", and the game stays as it was. Without a window manager at scale 1,
# with one (openbox) at scale 2. BRISANE_SHOT_OUT (a directory) keeps the screenshots.
# Usage: real_typed_pgn.sh PATH/TO/brisane [WINDOW-MANAGER]
set -euo pipefail
game=$(realpath "$1")
wm=${2:-}
for tool in xvfb-run xdotool xprop import convert compare ${wm}; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config" "$work/games"
printf '[Event "Opening"]\n\n1. e4 f5 *\n' >"$work/games/opening.pgn"
printf '[Event "Broken"]\n\n1. e4 e5 2. Ke3 *\n' >"$work/games/broken.pgn"
export GAME="$game" WORK="$work" WM="$wm" SCREEN_LIB="$(dirname "$(realpath "$0")")/screen_lib.sh"
export SHOTS="${BRISANE_SHOT_OUT:-}"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    if [ -n "$WM" ]; then scale=2; else scale=1; fi
    background=808040
    cd "$WORK/games"
    patience=40
    source "$SCREEN_LIB"
    start_window_manager
    BRISANE_SCALE=$scale BRISANE_CONFIG_DIR="$WORK/config" SDL_AUDIODRIVER=dummy \
        "$GAME" >"$WORK/log" 2>"$WORK/err" &
    pid=$!
    find_window
    poll find_top || fail "no window background under the menu bar"
    keep() { [ -z "$SHOTS" ] || cp "$WORK/$1.png" "$SHOTS/${2}_${scale}x.png"; }
    board() {
        convert "$WORK/$1.png" -crop "$((345 * scale))x$((270 * scale))+$((X + 25 * scale))+$((top + 5 * scale))" \
            +repage "$WORK/$1_board.png"
    }
    differ() {
        local n
        n=$(compare -metric AE "$WORK/$1_board.png" "$WORK/$2_board.png" null: 2>&1 || true)
        echo "${n%% *}" | cut -d. -f1
    }
    shown() { xdotool search --all --onlyvisible --pid $pid --name "$1" 2>/dev/null | wc -l; }
    dialog_shown() { [ "$(shown "^$")" -gt 0 ]; }
    dialog_gone() { ! dialog_shown; }
    popup_open() { shot menu; [ "$(pixel menu 12 24)" = "FFFFFF" ]; }
    open_file() {
        xdotool key alt+f
        poll popup_open || fail "Alt+F did not open the File menu"
        xdotool key o
        poll dialog_shown || fail "File > Open opened no dialog"
        shot open_dialog
        xdotool type --delay 50 "$1"
        xdotool key Return
        poll dialog_gone || fail "Enter did not close the Open dialog"
    }
    still() { shot now; board now; sleep 2; shot still; board still; [ "$(differ now still)" -eq 0 ]; }

    shot start; board start
    open_file opening.pgn
    opened() { shot opened; board opened; [ "$(differ start opened)" -gt 0 ]; }
    poll opened || fail "Open opening.pgn did not change the board"
    keep open_dialog open_dialog
    keep opened opened
    echo "File > Open opening.pgn: 1. e4 f5 on the board"

    xdotool key F2
    enter_move() { [ "$(shown "^Enter Move$")" -gt 0 ]; }
    poll enter_move || fail "F2 opened no Enter Move box"
    xdotool type --delay 50 "exf5"
    shot typed; keep typed typed
    xdotool key Return
    played() { shot played; board played; [ "$(differ opened played)" -gt 0 ]; }
    poll played || fail "exf5 typed with F2 was not played"
    # The answer is there once the move line under "My move is" holds text.
    move_line="375 10 100 14"
    answered() { shot line; [ "$(count_is line $move_line $background)" -lt $((100 * 14 * scale * scale)) ]; }
    poll answered || fail "no answer to exf5"
    poll still || fail "the board did not settle after exf5 and the answer"
    cp "$WORK/still.png" "$WORK/answered.png"; cp "$WORK/still_board.png" "$WORK/answered_board.png"
    keep answered answered
    echo "F2, exf5: played and answered"

    open_file broken.pgn
    box_shown() { [ "$(shown "^Chess$")" -gt 1 ]; }
    poll box_shown || fail "a refused file showed no box"
    sleep 1
    shot refused; keep refused refused
    xdotool key Return
    box_gone() { [ "$(shown "^Chess$")" -eq 1 ]; }
    poll box_gone || fail "Enter did not close the box"
    shot after; board after
    [ "$(differ answered after)" -eq 0 ] || fail "the refused file changed the board"
    grep -q "line 3: move 2. Ke3 is not a legal move" "$WORK/err" || fail "no reason given"
    echo "File > Open broken.pgn: the box with its reason, the game as it was"
'
echo "real typed pgn${wm:+ with $wm}: ok"
