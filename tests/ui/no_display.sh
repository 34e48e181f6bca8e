#!/usr/bin/env bash
# Without a display the game says so in one plain line on stderr and exits non-zero.
# Usage: no_display.sh PATH/TO/brisane
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u BRISANE_BACKEND timeout 20 "$1" 2>"$err" >/dev/null
code=$?
cat "$err"
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || { echo "exit code $code, expected a failure"; exit 1; }
[ "$(wc -l <"$err")" -eq 1 ] || { echo "expected exactly one line on stderr"; exit 1; }
grep -q '^brisane: cannot open a window: no display is set' "$err" || exit 1
! grep -qi 'sdl' "$err" || { echo "the message speaks of SDL"; exit 1; }
echo "no display: ok"
