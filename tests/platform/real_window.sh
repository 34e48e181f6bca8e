#!/usr/bin/env bash
# The demo in a real SDL2 window on a virtual X display: a click sent with xdotool must reach
# the window procedure, a screenshot of the display must show the window, and the dialog must
# be a painted host window kept above the main window that Esc closes.
# Usage: real_window.sh PATH/TO/platform_demo
set -euo pipefail
demo=$1
for tool in xvfb-run xdotool xprop import; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DEMO="$demo" WORK="$work"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    BRISANE_SCALE=1 BRISANE_DEMO_LOG=1 BRISANE_CONFIG_DIR="$WORK" SDL_AUDIODRIVER=dummy \
        "$DEMO" >"$WORK/log" 2>"$WORK/err" &
    pid=$!
    # The demo must not outlive the display it was shown on.
    trap "kill $pid 2>/dev/null || true" EXIT
    for _ in $(seq 200); do grep -q "^ready" "$WORK/log" && break; sleep 0.1; done
    grep -q "^ready" "$WORK/log" || { echo "the demo did not start:"; cat "$WORK/err"; exit 1; }
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Platform Demo" | head -1)
    [ -n "$wid" ] || { echo "no demo window on the display"; exit 1; }
    # Every wait polls, for at most 20 seconds.
    poll() {
        local deadline=$((SECONDS + 20))
        until "$@"; do
            [ $SECONDS -lt $deadline ] || return 1
            sleep 0.1
        done
    }
    xdotool mousemove --window "$wid" 200 150 click 1
    clicked() { grep -q "^WM_LBUTTONDOWN" "$WORK/log"; }
    poll clicked || { echo "the click did not reach the window procedure:"; cat "$WORK/log"; exit 1; }
    grep "^WM_LBUTTONDOWN" "$WORK/log"
    teal=0
    shows_window() {
        import -window root "$WORK/shot.png"
        teal=$("$DEMO" --count-color "$WORK/shot.png" 008080)
        [ "$teal" -gt 5000 ]
    }
    poll shows_window || { echo "the screenshot does not show the demo window ($teal background pixels)"; exit 1; }
    echo "background pixels in the screenshot: $teal"
    # The dialog: a host window kept above the main window, painted, closed with Esc.
    xdotool windowfocus --sync "$wid" key alt+f Return
    dlg=$(timeout 20 xdotool search --sync --onlyvisible --name "Demo Dialog" | head -1)
    [ -n "$dlg" ] || { echo "no dialog window on the display"; exit 1; }
    xprop -id "$dlg" WM_TRANSIENT_FOR | grep -qi "$(printf "0x%x" "$wid")" &&
        xprop -id "$dlg" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
        { echo "the dialog is not a dialog kept above the main window:"; xprop -id "$dlg"; exit 1; }
    face=0
    painted() {
        import -window "$dlg" "$WORK/dialog.png"
        face=$("$DEMO" --count-color "$WORK/dialog.png" c0c0c0)
        [ "$face" -gt 500 ]
    }
    poll painted || { echo "the dialog is not painted ($face button face pixels)"; exit 1; }
    echo "button face pixels in the dialog: $face"
    xdotool key Escape
    closed() { grep -q "^dialog 0" "$WORK/log"; }
    poll closed || { echo "Esc did not close the dialog:"; cat "$WORK/log"; exit 1; }
'
echo "real window: ok"
