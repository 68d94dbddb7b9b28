#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Two monitors of 1280 x 1024 side by side, the main window maximized on
# the right one: the popups open by their circles on that monitor, where
# they would open on the left one moved by 1280 pixels, and are kept on it;
# one that the user moved on the left monitor opens as far from the right
# one's corner; the instructions window centres on the main window.
# Restored on the left monitor, the main window fills that monitor's work
# area (icewm's taskbar lies along its bottom). Under openbox unless
# another window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 2560x1024 "$manager"
xvfb_require_tools xrandr xdpyinfo
xvfb_split_monitors || xvfb_fail "$manager did not come back on two monitors"

away="1284 1018"
xdotool mousemove $away
start_at_board "$program"
poll whole_board_shows "$main" || xvfb_fail "maximized on the left monitor, the client area shows $board_seen"

# Where the popups open on the left monitor, and where their circles are,
# to be compared with the right one: Pull-Up Configuration's by the board,
# and Digital/Counter's kept on the monitor's left edge.
compared=("Pull-Up Configuration" "Digital/Counter Connector")
declare -A on_left
for title in "${compared[@]}"; do
    open_spot "$title"
    on_left[$title]="${popup_frame% * *} $cy"
    echo "$title at ${popup_frame% * *} on the left monitor, its circle's middle at $cx,$cy"
    close_spot "$title"
done

# The user pins the LED popup on the left monitor, drags it by its title
# bar to another place there and closes it.
led="LED Light"
pin_spot "$led"
read -r fx fy _ <<<"$popup_frame"
xvfb_drag_title "$popup" 300 -200
dragged() { read -r dx dy _ < <(xvfb_frame_of "$popup") && [ "$dx" -gt $((fx + 200)) ]; }
poll dragged || xvfb_fail "the drag did not move $led (frame at $(xvfb_frame_of "$popup"))"
poll xvfb_window_settled "$popup" || xvfb_fail "$led did not settle after the drag"
read -r dx dy _ < <(xvfb_frame_of "$popup")
echo "$led dragged to $dx,$dy on the left monitor"
wmctrl -ic "$popup"
poll xvfb_window_hidden "$led" || xvfb_fail "the close box did not close $led"

# The user restores the window, takes it to the right monitor and
# maximizes it there, each step once the last has taken effect: restored,
# the window fills its monitor's work area.
wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
poll not_maximized || xvfb_fail "the manager kept the main window maximized"
poll xvfb_window_settled "$main" || xvfb_fail "the restored main window did not settle"
xvfb_work_area "0 0 1280 1024" || xvfb_fail "$manager published no work area"
fills_left_work_area() { [ "$(xvfb_frame_of "$main")" = "$AX $AY $AW $AH" ]; }
poll fills_left_work_area || xvfb_fail \
    "restored, the main window's frame is $(xvfb_frame_of "$main"), not the left monitor's work area $AX $AY $AW $AH"
wmctrl -ir "$main" -e 0,1400,100,800,600
poll moved_right || xvfb_fail "the main window did not move to the right monitor ($X,$Y ${W}x$H)"
poll xvfb_window_settled "$main" || xvfb_fail "the moved main window did not settle"
wmctrl -ir "$main" -b add,maximized_vert,maximized_horz
poll on_the_right || xvfb_fail "the main window is not maximized on the right monitor ($X,$Y ${W}x$H)"
poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle"
away_on_main || xvfb_fail "the main window has gone"

# Help, How to use this program: the instructions centre on the main
# window.
menu_command h o xvfb_window_shown "Instructions for Settings utility" \
    || xvfb_fail "Help, How to use this program did not open the instructions"
help=$(xvfb_window_titled "Instructions for Settings utility")
poll xvfb_window_settled "$help" || xvfb_fail "the instructions window did not settle"
read -r mx my mw mh < <(xvfb_frame_of "$main")
read -r hx hy hw hh < <(xvfb_frame_of "$help")
[ "$hx,$hy" = "$((mx + (mw - hw) / 2)),$((my + (mh - hh) / 2))" ] \
    || xvfb_fail "the instructions window at $hx,$hy is not centred on the main window at $mx,$my ${mw}x$mh"
wmctrl -ic "$help"
poll xvfb_window_hidden "Instructions for Settings utility" || xvfb_fail "the instructions did not close"

# Where they opened on the left monitor, moved to the right one: as far
# from its left edge, the monitors being as wide; as far below their
# circles, the board standing higher in a window that a taskbar makes
# lower. Where the user left it on the left monitor, as far from the right
# one's corner. Shown for the first time, a popup is placed by the frame
# its manager drew last, which may differ by a few pixels from the frame
# it draws.
expect_place() { # title want_x want_y
    local fx fy
    open_spot "$1"
    echo "$1 at ${popup_frame% * *} on the right monitor"
    read -r fx fy _ <<<"$popup_frame"
    [ $((fx - $2)) -ge -3 ] && [ $((fx - $2)) -le 3 ] && [ $((fy - $3)) -ge -3 ] && [ $((fy - $3)) -le 3 ] \
        || xvfb_fail "$1 opened at ${popup_frame% * *}, not at $2 $3"
    close_spot "$1"
}
for title in "${compared[@]}"; do
    read -r lx ly lcy <<<"${on_left[$title]}"
    circle_middle "$title" || xvfb_fail "the program does not say where the circle $title is"
    expect_place "$title" $((1280 + lx)) $((ly - lcy + cy))
done
expect_place "$led" $((1280 + dx)) "$dy"
echo "PASS"
