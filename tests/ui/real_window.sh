#!/usr/bin/env bash
# The game in a real SDL2 window on a virtual X display: the window "Chess" must appear, and a
# screenshot of the display must show the board: dark and light squares and pieces of both
# colours where the start position has them.
# Usage: real_window.sh PATH/TO/brisane
set -euo pipefail
game=$1
for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GAME="$game" WORK="$work"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    BRISANE_SCALE=1 BRISANE_CONFIG_DIR="$WORK" SDL_AUDIODRIVER=dummy "$GAME" >"$WORK/log" 2>"$WORK/err" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Chess$" | head -1)
    [ -n "$wid" ] || { echo "no window \"Chess\" on the display"; cat "$WORK/err"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    pixel() { convert "$WORK/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
    # The client area starts under the menu bar: the first row of the window background.
    top=""
    find_top() {
        top=""
        for dy in $(seq 0 60); do
            if [ "$(pixel $((X + 4)) $((Y + dy)))" = "808040" ]; then top=$((Y + dy)); return 0; fi
        done
        return 1
    }
    problem=""
    check() {  # client x, client y, expected colour, what
        local got; got=$(pixel $((X + $1)) $((top + $2)))
        [ "$got" = "$3" ] || { problem="$4 at ($1,$2): $got, expected $3"; return 1; }
    }
    count() {  # colour, width, height, client x, client y: pixels of that colour
        convert "$WORK/shot.png" -crop $2x$3+$((X + $4))+$((top + $5)) -fill black +opaque "#$1" \
            -fill white -opaque "#$1" -format "%[fx:int(mean*w*h)]" info:
    }
    # The screenshot is taken again until the window shows the whole board (a loaded machine
    # may take its time to paint it), for at most 40 seconds.
    painted() {
        import -window root "$WORK/shot.png"
        find_top || { problem="no window background under the menu bar"; return 1; }
        check 60 186 008000 "a3, a dark square" && check 108 186 C0C0C0 "b3, a light square" &&
            check 250 150 C0C0C0 "e4 empty, light" && check 12 150 808040 "the window background" ||
            return 1
        whites=$(count FFFFFF 400 70 30 196)
        reds=$(count FF0000 300 70 80 8)
        [ "$whites" -gt 1000 ] || { problem="no white pieces where White stands"; return 1; }
        [ "$reds" -gt 500 ] || { problem="no red pieces where Black stands"; return 1; }
    }
    deadline=$((SECONDS + 40))
    until painted; do
        [ $SECONDS -lt $deadline ] || { echo "$problem"; exit 1; }
        kill -0 $pid 2>/dev/null || { echo "the game ended early"; cat "$WORK/err"; exit 1; }
        sleep 0.2
    done
    echo "a3 dark, b3 light, e4 empty, the window background: as drawn"
    echo "white piece pixels on ranks 1-2: $whites, red piece pixels on ranks 7-8: $reds"
    cp "$WORK/shot.png" "${BRISANE_SHOT_OUT:-/dev/null}" 2>/dev/null || true
'
echo "game window: ok"
