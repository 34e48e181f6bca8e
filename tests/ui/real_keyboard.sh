#!/usr/bin/env bash
# The keyboard and the mouse in real SDL2 windows on a virtual X display, used as a new user
# would, with the mouse pointer away from the window and the sound left to the machine (which has
# no sound card here): F2, e4 typed, Enter; the computer answers; Alt+F, S opens the Save dialog
# and Esc closes it; Options > Search Stats opens the statistics window, and then a click on h2
# and one on h3 move the pawn (the first click both activates the board and selects h2, and the
# statistics window stays above the main window). Last,
# the window is closed as a window manager's close button does: exit code 0, and the program
# has written nothing at all to stdout or stderr.
# Usage: real_keyboard.sh PATH/TO/brisane PATH/TO/x11_close [WINDOW-MANAGER]
# Without a window manager nobody but the program gives its windows the keyboard focus.
set -euo pipefail
game=$(realpath "$1")
closer=$(realpath "$2")
wm=${3:-}
for tool in xvfb-run xdotool xprop import convert compare ${wm}; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config" "$work/games"
export GAME="$game" CLOSER="$closer" WORK="$work" WM="$wm"
export SCREEN_LIB="$(dirname "$(realpath "$0")")/screen_lib.sh"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    scale=2
    background=808040
    cd "$WORK/games"
    patience=40
    source "$SCREEN_LIB"
    start_window_manager

    # The sound as the machine has it: no SDL_AUDIODRIVER.
    BRISANE_SCALE=$scale BRISANE_CONFIG_DIR="$WORK/config" "$GAME" >"$WORK/log" 2>"$WORK/err" &
    pid=$!

    find_window

    poll find_top || fail "no window background under the menu bar"
    # The pointer away from the window: no focus follows it.
    xdotool mousemove --sync 1270 1010
    eval "$(xdotool getmouselocation --shell | sed "s/^/MOUSE_/")"
    if [ "$MOUSE_X" -ge "$X" ] && [ "$MOUSE_X" -lt $((X + WIDTH)) ] &&
       [ "$MOUSE_Y" -ge "$Y" ] && [ "$MOUSE_Y" -lt $((Y + HEIGHT)) ]; then
        fail "the pointer ($MOUSE_X,$MOUSE_Y) is on the window"
    fi

    # Windows of the game: by name, shown.
    shown() { xdotool search --all --onlyvisible --pid $pid --name "$1" 2>/dev/null | head -1; }
    appears() { [ -n "$(shown "$1")" ]; }
    gone() { [ -z "$(shown "$1")" ]; }
    # Keys go where the X server sends them: no window is named.
    key() { xdotool key "$@"; }
    move_line="375 10 100 14"

    # F2, e4, Enter: the computer answers.
    key F2
    poll appears "^Enter Move$" || fail "F2 opened no \"Enter Move\" box"
    xdotool type --delay 50 "e4"
    key Return
    poll gone "^Enter Move$" || fail "Enter did not close the \"Enter Move\" box"
    answered() { shot answer; [ "$(count_is answer $move_line $background)" -lt $((100 * 14 * scale * scale)) ]; }
    poll answered || fail "no answer to e4"
    echo "F2, e4, Enter: the computer answered"

    # A popup menu is drawn over the window: white under its bar item, where the window shows
    # no white (client x of a point below the item).
    popup_open() { shot menu; [ "$(pixel menu $1 24 | tr a-f A-F)" = "FFFFFF" ]; }
    # Alt+F, S: the Save dialog (a dialog without a caption).
    key alt+f
    poll popup_open 12 || fail "Alt+F after the \"Enter Move\" box did not open the File menu (the keyboard focus is $(xdotool getwindowfocus 2>&1))"
    key s
    poll appears "^$" || fail "Alt+F, S did not open the Save dialog"
    echo "Alt+F, S: the Save dialog"
    key Escape
    poll gone "^$" || fail "Esc did not close the Save dialog"

    # Options > Search Stats: the statistics window comes and takes the focus.
    key alt+o
    poll popup_open 110 || fail "Alt+O after the Save dialog did not open the Options menu"
    key s
    poll appears "^Search statistics$" || fail "Options > Search Stats opened no statistics window"
    stats=$(shown "^Search statistics$")
    has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$stats" ]; }
    poll has_focus || echo "(the statistics window did not take the focus)"
    echo "the statistics window is open"

    # h2 then h3, clicked on the board: the first click selects h2 (shown inverted).
    shot before_h2
    h2x=$(square_x 7 1); h2y=$(square_y 7 1)
    h2_before=$(pixel before_h2 $((h2x - 12)) $((h2y + 10)))
    click $h2x $h2y
    h2_selected() { shot h2; [ "$(pixel h2 $((h2x - 12)) $((h2y + 10)))" != "$h2_before" ]; }
    poll h2_selected || fail "the click on h2 (the statistics window active) did not select h2"
    echo "the first click on the board selected h2"
    # The main window activated, the statistics window still stands above it: its area shows
    # what it showed before the click (the main window underneath is painted otherwise).
    eval "$(xdotool getwindowgeometry --shell "$stats" | sed "s/^/STATS_/")"
    stats_area="${STATS_WIDTH}x${STATS_HEIGHT}+${STATS_X}+${STATS_Y}"
    changed=$(compare -metric AE "$WORK/before_h2.png[$stats_area]" "$WORK/h2.png[$stats_area]" \
        null: 2>&1 || true)
    [ "${changed%% *}" -lt $((STATS_WIDTH * STATS_HEIGHT / 10)) ] ||
        fail "the statistics window fell behind the main window ($changed of $((STATS_WIDTH * STATS_HEIGHT)) pixels of its area changed)"
    echo "the statistics window stays above the main window"
    cp "$WORK/h2.png" "${BRISANE_STATS_SHOT_OUT:-/dev/null}" 2>/dev/null || true
    h3x=$(square_x 7 2); h3y=$(square_y 7 2)
    click $h3x $h3y
    pawn_on_h3() { shot h3; [ "$(count_is h3 $((h3x - 10)) $((h3y - 10)) 20 20 FFFFFF)" -gt 100 ]; }
    poll pawn_on_h3 || fail "the click on h3 did not move the pawn there"
    echo "h2-h3 played by two clicks"
    cp "$WORK/h3.png" "${BRISANE_SHOT_OUT:-/dev/null}" 2>/dev/null || true

    # Closed as a window manager closes it: exit code 0, and not a word printed.
    "$CLOSER" "$wid" || fail "the close request could not be sent"
    ended() { ! kill -0 $pid 2>/dev/null; }
    poll_end() {
        local deadline=$((SECONDS + patience))
        until ended; do
            [ $SECONDS -lt $deadline ] || return 1
            sleep 0.2
        done
    }
    poll_end || fail "the game did not end after the close request"
    rc=0
    wait $pid || rc=$?
    pid=""
    [ $rc -eq 0 ] || fail "the game ended with exit code $rc"
    if [ -s "$WORK/log" ] || [ -s "$WORK/err" ]; then
        echo "--- stdout:"; cat "$WORK/log"; echo "--- stderr:"; cat "$WORK/err"
        fail "the game printed $(cat "$WORK/log" "$WORK/err" | wc -l) lines on a normal start and close"
    fi
    echo "closed, exit code 0, nothing printed"
'
echo "real keyboard${wm:+ with $wm}: ok"
