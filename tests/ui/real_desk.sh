#!/usr/bin/env bash
# The desk beside the board in real SDL2 windows on a virtual X display: Options > Moves opens
# the "Moves" window beside the board; in Force the moves of both sides are played by dragging
# (1. e4 f5 2. Qh5+ g6, a check in it: the pawn follows the pointer); Left shows the board before
# the last move (g7 holds its pawn again, the game untouched) and Right the live one; Force off,
# File > Resign ends the game and the list shows the result; closed as a window manager closes
# it, the program ends with 0 and chess.ini keeps the window open for the next start.
# Usage: real_desk.sh PATH/TO/brisane PATH/TO/x11_close [WINDOW-MANAGER]
# BRISANE_DESK_SCALE sets the window scale (1); BRISANE_SHOT_OUT names a folder that receives
# the screenshots of both windows while an earlier move is viewed.
set -euo pipefail
game=$(realpath "$1")
closer=$(realpath "$2")
wm=${3:-}
for tool in xvfb-run xdotool xprop import convert ${wm}; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config" "$work/games"
export GAME="$game" CLOSER="$closer" WORK="$work" WM="$wm" SCALE="${BRISANE_DESK_SCALE:-1}"
export SHOT_OUT="${BRISANE_SHOT_OUT:-}"
export SCREEN_LIB="$(dirname "$(realpath "$0")")/screen_lib.sh"

xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    set -euo pipefail
    scale=$SCALE
    background=808040
    cd "$WORK/games"
    patience=40
    source "$SCREEN_LIB"
    start_window_manager

    BRISANE_SCALE=$scale BRISANE_CONFIG_DIR="$WORK/config" "$GAME" >"$WORK/log" 2>"$WORK/err" &
    pid=$!
    find_window
    poll find_top || fail "no window background under the menu bar"

    shown() { xdotool search --all --onlyvisible --pid $pid --name "$1" 2>/dev/null | head -1; }
    appears() { [ -n "$(shown "$1")" ]; }
    key() { xdotool key "$@"; }
    popup_open() { shot menu; [ "$(pixel menu $1 24 | tr a-f A-F)" = "FFFFFF" ]; }
    menu() { # Alt+letter, the client x under the bar item, the item letter
        key "alt+$1"
        poll popup_open "$2" || fail "Alt+$1 opened no menu"
        key "$3"
    }

    # Options > Moves: the window comes beside the board.
    menu o 110 m
    poll appears "^Moves$" || fail "Options > Moves opened no \"Moves\" window"
    moves=$(shown "^Moves$")
    eval "$(xdotool getwindowgeometry --shell "$moves" | sed "s/^/M_/")"
    [ "$M_X" -ge $((X + WIDTH)) ] || fail "the Moves window at x $M_X is not beside the board (it ends at $((X + WIDTH)))"
    echo "the Moves window is open beside the board at ($M_X,$M_Y)"

    # Edit > Force: the user drags the moves of both sides.
    menu e 50 f
    sleep 0.5
    # A drag from one display square to another, through a point between them.
    drag() { # from column, row, to column, row
        local fx fy tx ty
        fx=$((X + $(square_x $1 $2) * scale)); fy=$((top + $(square_y $1 $2) * scale))
        tx=$((X + $(square_x $3 $4) * scale)); ty=$((top + $(square_y $3 $4) * scale))
        xdotool mousemove --sync $fx $fy mousedown 1
        sleep 0.2
        xdotool mousemove --sync $(((fx + tx) / 2 + 7)) $(((fy + ty) / 2 + 5))
        sleep 0.2
        xdotool mousemove --sync $tx $ty
        sleep 0.2
        xdotool mouseup 1
    }
    # Pixels of a piece colour in a square (white FFFFFF, red FF0000).
    piece_pixels() { # shot, column, row, colour
        count_is "$1" $(($(square_x $2 $3) - 10)) $(($(square_y $2 $3) - 10)) 20 20 "$4"
    }
    holds() { shot board; [ "$(piece_pixels board $1 $2 $3)" -gt 60 ]; }
    empty_of() { shot board; [ "$(piece_pixels board $1 $2 $3)" -lt 10 ]; }

    drag 4 1 4 3
    poll holds 4 3 FFFFFF || fail "dragging e2 to e4 did not move the pawn"
    drag 5 6 5 4
    poll holds 5 4 FF0000 || fail "dragging f7 to f5 did not move the pawn"
    drag 3 0 7 4
    poll holds 7 4 FFFFFF || fail "dragging d1 to h5 did not move the queen"
    drag 6 6 6 5
    poll holds 6 5 FF0000 || fail "dragging g7 to g6 did not move the pawn"
    poll empty_of 6 6 FF0000 || fail "g7 is not empty after g7-g6"
    echo "1. e4 f5 2. Qh5+ g6 played by dragging"

    # Left: the board before 2... g6 (g7 holds its pawn); the game is untouched.
    xdotool mousemove --sync $((X + 440 * scale)) $((top + 20 * scale)) click 1
    key Left
    poll holds 6 6 FF0000 || fail "Left did not show the board before g7-g6"
    poll empty_of 6 5 FF0000 || fail "the viewed board still shows the pawn on g6"
    echo "Left: the position after 2. Qh5+ is shown"
    if [ -n "$SHOT_OUT" ]; then
        shot view
        right=$((M_X + M_WIDTH)); [ $right -gt $((X + WIDTH)) ] || right=$((X + WIDTH))
        convert "$WORK/view.png" -crop "$((right - X + 4))x$((HEIGHT + 40))+$((X - 2))+$((Y - 30))" +repage \
            "$SHOT_OUT/desk_viewing_${scale}x.png"
        echo "screenshot: $SHOT_OUT/desk_viewing_${scale}x.png"
    fi
    key Right
    poll empty_of 6 6 FF0000 || fail "Right did not bring the live board back"
    echo "Right: the live position again"

    # Force off, File > Resign: the list gets its result row (the third row, empty till now).
    menu e 50 f
    sleep 0.5
    shot before_resign
    row3="4 40 170 16"
    moves_ink() { count_is "$1" $((M_X - X + 4 * scale)) 0 0 0 000000 >/dev/null; }
    band() { # shot: dark pixels in the Moves window'"'"'s third row
        convert "$WORK/$1.png" -crop "$((170 * scale))x$((16 * scale))+$((M_X + 4 * scale))+$((M_Y + 40 * scale))" \
            +repage -threshold 50% -negate -format "%[fx:int(mean*w*h+0.5)]" info:
    }
    [ "$(band before_resign)" -lt 5 ] || fail "the Moves window has a third row before Resign"
    menu f 12 g
    resigned() { shot resigned; [ "$(band resigned)" -gt 20 ]; }
    poll resigned || fail "File > Resign put no result under the moves"
    echo "File > Resign: the result is listed"

    "$CLOSER" "$wid" || fail "the close request could not be sent"
    ended() { ! kill -0 $pid 2>/dev/null; }
    deadline=$((SECONDS + patience))
    until ended; do
        [ $SECONDS -lt $deadline ] || fail "the game did not end after the close request"
        sleep 0.2
    done
    rc=0
    wait $pid || rc=$?
    pid=""
    [ $rc -eq 0 ] || fail "the game ended with exit code $rc"
    grep -q "^Moves=1" "$WORK/config/chess.ini" || fail "chess.ini does not keep the Moves window open"
    echo "closed, exit code 0, chess.ini keeps Moves=1"
'
echo "real desk${wm:+ with $wm}: ok"
