#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# realwindow.sh WINEPREFIX PROGRAM SCREENSHOT
# The Windows program under wine, on a private X server with openbox, with
# the real pointer: the main window opens maximized with the instructions
# window over it; Start opens "Pull-Up Configuration"; once that is closed,
# pointing at the Pull-Up circle opens it again, next to the board. Saves a
# screenshot of that moment to SCREENSHOT and ends the program through its
# close box.
set -euo pipefail
prefix=$1
program=$2
screenshot=$3
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-session.sh"

away="4 1018"
xdotool mousemove $away
started=$(date +%s%N)
"$here/wine-run.sh" "$prefix" "" "$program" >"$workdir/out.txt" 2>&1 &
app_pid=$!

main=$(poll xvfb_window_titled Setup) || xvfb_fail "no window captioned Setup"
echo "main window shown after $((($(date +%s%N) - started) / 1000000)) ms"
maximized() {
    xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
        xvfb_client_geometry "$main" && [ "$W" -ge 1270 ]
}
poll maximized || xvfb_fail "the main window is not maximized"

help=$(poll xvfb_window_titled "Instructions for Settings utility") ||
    xvfb_fail "the instructions window did not open"
echo "instructions window shown after $((($(date +%s%N) - started) / 1000000)) ms"

pull="Pull-Up Configuration"
POLL_SECONDS=5 poll xvfb_window_active "$help" || xdotool windowactivate --sync "$help"
xdotool key Return
poll xvfb_window_hidden "Instructions for Settings utility" || xvfb_fail "Start did not hide the instructions"
poll xvfb_window_shown "$pull" || xvfb_fail "Start did not open $pull"
wmctrl -c "$pull"
poll xvfb_window_hidden "$pull" || xvfb_fail "$pull did not close from its close box"

# Where the photograph shows, on a screenshot: a program under wine is not
# on this session's accessibility bus to say where it is.
poll xvfb_photograph_seen "$main" || xvfb_fail "the client area shows $board_seen"
board_left=$seen_left board_top=$seen_top
echo "board image at $board_left,$board_top"

# The Pull-Up circle is at (177, 0), 251 x 41, on the board image.
circle_x=$((board_left + 177 + 251 / 2))
circle_y=$((board_top + 41 / 2))
xdotool mousemove $away
xdotool mousemove "$circle_x" "$circle_y"
popup=$(poll xvfb_window_titled "$pull") || xvfb_fail "pointing at $circle_x,$circle_y did not open $pull"
poll xvfb_window_settled "$popup" || xvfb_fail "$pull kept moving"
read -r px py pw ph < <(xvfb_frame_of "$popup")
echo "$pull at $px,$py, $pw x $ph"
import -window root "$screenshot" || xvfb_fail "no screenshot"
echo "screenshot: $screenshot"

# Next to the board: on the screen, clear of the circle it explains, and
# no more than a few pixels from the board's rectangle.
[ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ $((px + pw)) -le 1280 ] && [ $((py + ph)) -le 1024 ] ||
    xvfb_fail "$pull is not wholly on the screen"
if [ "$circle_x" -ge "$px" ] && [ "$circle_x" -lt $((px + pw)) ] &&
    [ "$circle_y" -ge "$py" ] && [ "$circle_y" -lt $((py + ph)) ]; then
    xvfb_fail "$pull covers the circle it explains"
fi
gap_x=$((px > board_left + seen_w ? px - board_left - seen_w : (board_left > px + pw ? board_left - px - pw : 0)))
gap_y=$((py > board_top + seen_h ? py - board_top - seen_h : (board_top > py + ph ? board_top - py - ph : 0)))
[ "$gap_x" -le 16 ] && [ "$gap_y" -le 16 ] || xvfb_fail "$pull is $gap_x,$gap_y pixels away from the board"

wmctrl -i -c "$main"
status=0
poll process_ended "$app_pid" || xvfb_fail "the program did not end from its close box"
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || xvfb_fail "exit status $status after closing"
echo "PASS"
