#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# A popup moved from the keyboard, as a user without a mouse moves a
# window with the manager's Alt+F7 and the arrow keys, opens again where
# it was left, like one dragged by its title bar. No pointer button is
# held and the pointer is nowhere near the frame: only the manager's hold
# on the keyboard tells such a move from the manager's own. Under metacity
# unless another window manager with Alt+F7 is named.
set -euo pipefail

program=$1
manager=${2:-metacity}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

away="1270 1014"
xdotool mousemove $away
start_at_board "$program"
xvfb_board_origin "$main" || xvfb_fail "no menu bar above a white client area"

title="Pull-Up Configuration"
xdotool mousemove $((board_left + 302)) $((board_top + 20))
popup=$(xvfb_wait_window "$title") || xvfb_fail "pointing at its circle did not open $title"
xdotool click 1
poll xvfb_window_settled "$popup" || xvfb_fail "$title did not settle"
read -r first_x first_y _ < <(xvfb_frame_of "$popup")
xdotool mousemove $away
stays xvfb_window_shown "$title" || xvfb_fail "the pinned popup closed when the pointer left"

# The manager moves the window by 10 pixels a key, more or less; whatever
# it makes of 12 presses each way, the window must end well away.
moved_away() {
    local x y
    read -r x y _ < <(xvfb_frame_of "$popup") || return 1
    [ $((first_x - x)) -ge 50 ] && [ $((y - first_y)) -ge 50 ]
}
for attempt in 1 2 3; do
    xdotool windowactivate --sync "$popup" 2>/dev/null || true
    poll xvfb_window_active "$popup" || continue
    xdotool key alt+F7
    for _ in $(seq 1 12); do xdotool key Left Down; done
    xdotool key Return
    poll moved_away && break
done
moved_away || xvfb_fail "Alt+F7 and the arrow keys did not move $title (frame at $(xvfb_frame_of "$popup"))"
poll xvfb_window_settled "$popup" || xvfb_fail "$title did not settle after the move"
read -r left_x left_y _ < <(xvfb_frame_of "$popup")
echo "$title moved from $first_x,$first_y to $left_x,$left_y from the keyboard under $manager"

wmctrl -ic "$popup"
poll xvfb_window_hidden "$title" || xvfb_fail "the close box did not close $title"
xdotool mousemove $((board_left + 302)) $((board_top + 20))
popup=$(xvfb_wait_window "$title") || xvfb_fail "pointing at its circle again did not open $title"
poll xvfb_window_settled "$popup" || xvfb_fail "$title did not settle when opened again"
read -r again_x again_y _ < <(xvfb_frame_of "$popup")
[ "$again_x,$again_y" = "$left_x,$left_y" ] \
    || xvfb_fail "left at $left_x,$left_y from the keyboard, $title opened again at $again_x,$again_y"
echo "PASS"
