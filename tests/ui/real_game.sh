#!/usr/bin/env bash
# One real move of a game in the SDL2 window on a virtual X display, at window scale 2: the user
# clicks e2 and e4 with xdotool, the computer answers, and the screenshot shows a black piece
# moved and the computer's move line filled in. Then the window is asked to close the way a
# window manager's close button does (WM_DELETE_WINDOW): the program must end with exit code 0
# and leave chess.ini with the six colours in its configuration directory.
# Usage: real_game.sh PATH/TO/brisane PATH/TO/x11_close
set -euo pipefail
game=$1
closer=$2
for tool in xvfb-run xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
export GAME="$game" CLOSER="$closer" WORK="$work" SCREEN_LIB="$(dirname "$(realpath "$0")")/screen_lib.sh"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    scale=2
    background=808040
    patience=40  # seconds a check is retried
    source "$SCREEN_LIB"
    BRISANE_SCALE=$scale BRISANE_CONFIG_DIR="$WORK/config" SDL_AUDIODRIVER=dummy \
        "$GAME" >"$WORK/log" 2>"$WORK/err" &
    pid=$!
    # The game must not outlive the display it was shown on.
    trap "kill $pid 2>/dev/null || true" EXIT
    find_window

    # Screen pixels of a client rectangle (client x, y, width, height) whose colour is not the
    # given one.
    count_not() {  # shot, x, y, w, h, colour
        convert "$WORK/$1.png" -crop "$(($4 * scale))x$(($5 * scale))+$((X + $2 * scale))+$((top + $3 * scale))" \
            +repage -fill black +opaque "#$6" -fill white -opaque "#$6" \
            -format "%[fx:int((1-mean)*w*h+0.5)]" info:
    }

    poll find_top || fail "no window background under the menu bar"
    echo "client area from screen row $top (menu bar $(((top - Y) / scale)) pixels, scaled)"

    # Before the move: Black stands on ranks 7 and 8, the move line is empty.
    board_back="30 10 340 127"  # ranks 5 to 8, left of the clocks and the move line
    move_line="375 10 100 14"
    [ "$(count_not start $move_line $background)" -eq 0 ] || fail "the move line is not empty at the start"
    convert "$WORK/start.png" -crop "$((340 * scale))x$((127 * scale))+$((X + 30 * scale))+$((top + 10 * scale))" \
        +repage "$WORK/back_before.png"

    # e2: the square is highlighted (inverted) once the click has arrived.
    e2_corner_before=$(pixel start 227 231)
    click $(square_x 4 1) $(square_y 4 1)
    e2_highlighted() { shot e2; [ "$(pixel e2 227 231)" != "$e2_corner_before" ]; }
    poll e2_highlighted || fail "the click on e2 did not highlight it"
    echo "e2 selected"
    click $(square_x 4 3) $(square_y 4 3)

    # The computer answers: a black piece leaves its place and "My move is ..." is written.
    back_changed=0
    answered() {
        shot answer
        convert "$WORK/answer.png" -crop "$((340 * scale))x$((127 * scale))+$((X + 30 * scale))+$((top + 10 * scale))" \
            +repage "$WORK/back_after.png"
        back_changed=$(compare -metric AE "$WORK/back_before.png" "$WORK/back_after.png" null: 2>&1 || true)
        back_changed=${back_changed%% *}
        [ "${back_changed%.*}" -gt 0 ] && [ "$(count_not answer $move_line $background)" -gt 0 ]
    }
    poll answered || fail "no answer from the computer (changed pixels on ranks 5-8: $back_changed)"
    white_on_e4=$(count_not answer 230 140 30 28 FFFFFF)
    white_on_e4=$(( 30 * 28 * scale * scale - white_on_e4 ))
    echo "the answer: $back_changed pixels changed on ranks 5-8, the move line is written;" \
         "white pawn pixels on e4: $white_on_e4"
    [ "$white_on_e4" -gt 100 ] || fail "the white pawn is not on e4"
    cp "$WORK/answer.png" "${BRISANE_SHOT_OUT:-/dev/null}" 2>/dev/null || true

    # The close button of a window manager: the program ends by itself, with exit code 0.
    "$CLOSER" "$wid" || fail "the close request could not be sent"
    ended() { ! kill -0 $pid 2>/dev/null; }
    deadline=$((SECONDS + patience))
    until ended; do
        [ $SECONDS -lt $deadline ] || fail "the game did not end after the close request"
        sleep 0.2
    done
    rc=0
    wait $pid || rc=$?
    if [ $rc -ne 0 ] && grep -q "BadWindow" "$WORK/err" && grep -q "X_SendEvent" "$WORK/err"; then
        fail "the game ended with exit code $rc, killed by an X error: an event sent to one of" \
             "its windows after that window was destroyed"
    fi
    [ $rc -eq 0 ] || fail "the game ended with exit code $rc"
    echo "closed, exit code 0"
'
ini="$work/config/chess.ini"
[ -f "$ini" ] || { echo "no chess.ini in the configuration directory"; exit 1; }
grep -qx "\[Chess\]" "$ini" || { echo "chess.ini has no [Chess] section:"; cat "$ini"; exit 1; }
for key in BackGround BlackSquare WhiteSquare BlackPiece WhitePiece Text; do
    grep -q "^$key=" "$ini" || { echo "chess.ini lacks $key:"; cat "$ini"; exit 1; }
done
echo "chess.ini written with the six colours"
echo "real game: ok"
