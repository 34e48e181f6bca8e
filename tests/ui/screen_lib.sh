# Helpers of the real-window scripts, sourced inside their virtual display. They read WORK (the
# scratch folder), scale (the window's scale), background (the window background's hex colour),
# patience (seconds a check is retried), WM (the window manager to start, or empty), pid (the game's process, once started) and, after
# find_window, X, Y, WIDTH, HEIGHT of the window and, after find_top, top (the first screen row
# of the client area).

fail() {
    echo "$*"
    echo "--- the game said:"
    cat "$WORK/err" 2>/dev/null || true
    exit 1
}

# Retries a command until it succeeds, for up to $patience seconds (a loaded machine is slow).
poll() {
    local deadline=$((SECONDS + patience))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        [ -z "${pid:-}" ] || kill -0 "$pid" 2>/dev/null || fail "the game ended early"
        sleep 0.2
    done
}

# Starts the window manager WM when one is named and waits until it runs; the EXIT trap ends it
# and the game (pid) however the script ends.
start_window_manager() {
    wm_pid=""
    pid=""
    trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null; true' EXIT
    if [ -n "$WM" ]; then
        "$WM" >"$WORK/wm.log" 2>&1 &
        wm_pid=$!
        wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
        poll wm_running || { cat "$WORK/wm.log"; fail "the window manager $WM did not start"; }
        echo "window manager: $WM, scale $scale"
    else
        echo "no window manager, scale $scale"
    fi
}

# The window "Chess" and its place on the screen.
find_window() {
    wid=$(timeout "$patience" xdotool search --sync --onlyvisible --name "^Chess$" | head -1)
    [ -n "$wid" ] || fail "no window \"Chess\" on the display"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "window $wid at ($X,$Y), ${WIDTH}x$HEIGHT on the screen"
}

shot() { import -window root "$WORK/$1.png"; }

# Colours of a column of screen pixels, one hex colour a line.
column() { # shot, x, y, height
    convert "$WORK/$1.png" -crop "1x$4+$2+$3" -depth 8 txt:- | tail -n +2 |
        sed -e "s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/" | tr a-f A-F
}

pixel() { # shot, client x, client y
    convert "$WORK/$1.png" -format "%[hex:p{$((X + $2 * scale)),$((top + $3 * scale))}]" info: |
        cut -c1-6 | tr a-f A-F
}

# Screen pixels of a client rectangle (client x, y, width, height) of the given colour.
count_is() { # shot, x, y, w, h, colour
    convert "$WORK/$1.png" -crop "$(($4 * scale))x$(($5 * scale))+$((X + $2 * scale))+$((top + $3 * scale))" \
        +repage -fill black +opaque "#$6" -fill white -opaque "#$6" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# The client area starts under the menu bar: the first row of the window background. It is
# there once the window has been painted.
top=""
find_top() {
    shot start
    local dy=0
    for c in $(column start $((X + 8 * scale)) "$Y" 120); do
        if [ "$c" = "$background" ]; then
            top=$((Y + dy))
            return 0
        fi
        dy=$((dy + 1))
    done
    return 1
}

# A display square (column, row from the front) has its centre at the mean of its four corners;
# corner (a, b) lies at client x = 32 + 8b + 2a(24 - b), y = 266 - 32b.
corner_x() { echo $((32 + 8 * $2 + 2 * $1 * (24 - $2))); }
square_x() {
    echo $((($(corner_x $1 $2) + $(corner_x $(($1 + 1)) $2) + $(corner_x $(($1 + 1)) $(($2 + 1))) +
        $(corner_x $1 $(($2 + 1)))) / 4))
}
square_y() { echo $((266 - 32 * $2 - 16)); }

# A click at a client point.
click() { # client x, client y
    xdotool mousemove --sync $((X + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2)) click 1
}
