#!/usr/bin/env bash
# PGN in the SDL2 window on a virtual X display: two moves of the user (clicks sent with
# xdotool) and the computer's answers, then File > Save as game.pgn, File > New, File > Open
# game.pgn: the file holds the moves, New shows the start again, and after Open the board is the
# one that was saved; nothing moves until the user does.
# Usage: real_pgn.sh PATH/TO/brisane
set -euo pipefail
game=$(realpath "$1")
for tool in xvfb-run xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config" "$work/games"
export GAME="$game" WORK="$work" SCREEN_LIB="$(dirname "$(realpath "$0")")/screen_lib.sh"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    scale=2
    background=808040
    # The file dialogs start in the current directory: the games directory.
    cd "$WORK/games"
    BRISANE_SCALE=$scale BRISANE_CONFIG_DIR="$WORK/config" SDL_AUDIODRIVER=dummy \
        "$GAME" >"$WORK/log" 2>"$WORK/err" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    patience=40
    source "$SCREEN_LIB"

    find_window

    poll find_top || fail "no window background under the menu bar"

    # The board: the client rectangle left of the clocks and the move line.
    board() {  # shot -> board crop
        convert "$WORK/$1.png" -crop "$((345 * scale))x$((270 * scale))+$((X + 25 * scale))+$((top + 5 * scale))" \
            +repage "$WORK/$1_board.png"
    }
    differ() {  # two shots: the number of board pixels that differ
        local n
        n=$(compare -metric AE "$WORK/$1_board.png" "$WORK/$2_board.png" null: 2>&1 || true)
        echo "${n%% *}" | cut -d. -f1
    }
    # A move of the user and the answer: the board changes twice, then stays.
    board start
    last=start
    move() {  # from column, row, to column, row
        # The first square is shown inverted once the click has arrived.
        local fx=$(($(square_x $1 $2) - 12)) fy=$(($(square_y $1 $2) + 10))
        shot unselected
        local before; before=$(pixel unselected $fx $fy)
        click $(square_x $1 $2) $(square_y $1 $2)
        selected() { shot selected; [ "$(pixel selected $fx $fy)" != "$before" ]; }
        poll selected || fail "the click on the first square did not select it"
        click $(square_x $3 $4) $(square_y $3 $4)
        answered() {
            shot now; board now
            [ "$(differ $last now)" -gt 0 ] || return 1
            # The answer is there when the board keeps still for a moment.
            sleep 2; shot still; board still
            [ "$(differ now still)" -eq 0 ]
        }
        poll answered || fail "no answer to the move"
        cp "$WORK/still_board.png" "$WORK/moved_board.png"
        last=moved
    }
    move 4 1 4 3   # e2e4
    move 6 0 5 2   # g1f3
    echo "two moves and two answers played"

    # Keys go where the X server sends them, as a user types: no window is named.
    # The File menu is open when its popup covers the window background left of the board.
    popup_open() { shot menu; [ "$(pixel menu 12 24)" = "FFFFFF" ]; }
    menu() {  # the letter of a File menu item
        xdotool key alt+f
        poll popup_open || fail "Alt+F did not open the File menu"
        xdotool key "$1"
    }
    # The file dialogs have no caption: a shown window of the game without a name.
    dialog_shown() { [ -n "$(xdotool search --all --onlyvisible --pid $pid --name "^$" 2>/dev/null)" ]; }
    dialog_gone() { ! dialog_shown; }
    # File > Save..., the name typed over the one offered, OK.
    menu s
    poll dialog_shown || fail "File > Save opened no dialog"
    xdotool type --delay 50 "game.pgn"
    xdotool key Return
    poll dialog_gone || fail "Enter did not close the Save dialog"
    saved() { [ -s "$WORK/games/game.pgn" ]; }
    poll saved || fail "no game.pgn written"
    echo "--- game.pgn:"; cat "$WORK/games/game.pgn"
    grep -qE "^1\. e4 .* 2\. Nf3 [A-Za-z]" "$WORK/games/game.pgn" || fail "game.pgn lacks the moves"
    # The board as saved: the file holds the answer of the computer, so the board shows it too (on a
    # loaded machine the answer may come after the board had kept still for a moment).
    shot saved; board saved

    # File > New: the start position again.
    menu n
    at_start() { shot new; board new; [ "$(differ start new)" -eq 0 ]; }
    poll at_start || fail "New did not show the start position"
    echo "New: the start position"

    # File > Open..., game.pgn typed, OK: the saved position is back.
    menu o
    poll dialog_shown || fail "File > Open opened no dialog"
    xdotool type --delay 50 "game.pgn"
    xdotool key Return
    poll dialog_gone || fail "Enter did not close the Open dialog"
    back() { shot opened; board opened; [ "$(differ saved opened)" -eq 0 ]; }
    poll back || fail "Open game.pgn did not bring the position back ($(differ saved opened) pixels differ)"
    echo "Open game.pgn: the saved position is back"
    sleep 3
    shot later; board later
    [ "$(differ opened later)" -eq 0 ] || fail "something moved before the user did"
    echo "nothing moved until the user does"
    cp "$WORK/opened.png" "${BRISANE_SHOT_OUT:-/dev/null}" 2>/dev/null || true
'
echo "real pgn: ok"
