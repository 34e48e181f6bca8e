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
    sleep 1
    import -window root "$WORK/shot.png"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    pixel() { convert "$WORK/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
    # The client area starts under the menu bar: the first row of the window background.
    top=""
    for dy in $(seq 0 60); do
        if [ "$(pixel $((X + 4)) $((Y + dy)))" = "808040" ]; then top=$((Y + dy)); break; fi
    done
    [ -n "$top" ] || { echo "no window background under the menu bar"; exit 1; }
    check() {  # client x, client y, expected colour, what
        local got; got=$(pixel $((X + $1)) $((top + $2)))
        if [ "$got" != "$3" ]; then echo "$4 at ($1,$2): $got, expected $3"; exit 1; fi
        echo "$4: $got"
    }
    check 60 186 008000 "a3, a dark square"
    check 108 186 C0C0C0 "b3, a light square"
    check 250 150 C0C0C0 "e4 empty, light"
    check 12 150 808040 "the window background"
    whites=$(convert "$WORK/shot.png" -crop 400x70+$((X + 30))+$((top + 196)) -fill black +opaque "#FFFFFF" -fill white -opaque "#FFFFFF" -format "%[fx:int(mean*w*h)]" info:)
    reds=$(convert "$WORK/shot.png" -crop 300x70+$((X + 80))+$((top + 8)) -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" -format "%[fx:int(mean*w*h)]" info:)
    echo "white piece pixels on ranks 1-2: $whites, red piece pixels on ranks 7-8: $reds"
    [ "$whites" -gt 1000 ] || { echo "no white pieces where White stands"; exit 1; }
    [ "$reds" -gt 500 ] || { echo "no red pieces where Black stands"; exit 1; }
    cp "$WORK/shot.png" "${BRISANE_SHOT_OUT:-/dev/null}" 2>/dev/null || true
'
echo "game window: ok"
