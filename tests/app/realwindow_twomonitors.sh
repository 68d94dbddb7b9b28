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
poll board_in_client "$main" || xvfb_fail "maximized on the left monitor, the client area shows $board_seen"

# The user pins the LED popup on the left monitor, drags it by its title
# bar to another place there and closes it.
led="LED Light"
open_spot "$led" 133 605
xdotool click 1
read -r fx fy fw fh <<<"$popup_frame"
title_bar=$(xprop -id "$popup" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3 | tr -d ' ')
grab_x=$((fx + fw / 2)) grab_y=$((fy + title_bar / 2))
drop_x=$((grab_x + 300)) drop_y=$((grab_y - 200))
xdotool mousemove $grab_x $grab_y mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((grab_x + (drop_x - grab_x) * step / 8)) $((grab_y + (drop_y - grab_y) * step / 8)) sleep 0.05
done
xdotool mouseup 1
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
work_area "0 0 1280 1024" || xvfb_fail "$manager published no work area"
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
xvfb_board_origin "$main" || xvfb_fail "no menu bar above a white client area"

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

# Where they open on a single monitor, moved to the right one: their
# designed places follow the board, which centres itself on the window's
# outer size (1280 x 1024 where the manager frames a maximized window
# inside the monitor, larger where it puts the borders beyond its edges);
# Digital/Counter's panel lies left of the board and is kept on the right
# monitor's left edge.
board_x=$((board_left - X)) board_y=$((board_top - Y - client_top))
expect_place() { # title x y want_x want_y
    local window frame
    xdotool mousemove $away
    poll xvfb_window_hidden "$1" || xvfb_fail "$1 was open before its circle was pointed at"
    xdotool mousemove "$((board_left + $2))" "$((board_top + $3))"
    window=$(xvfb_wait_window "$1") || xvfb_fail "pointing at its circle did not open $1"
    poll xvfb_window_settled "$window" || xvfb_fail "$1 did not settle"
    frame=$(xvfb_frame_of "$window")
    echo "$1 at ${frame% * *} on the right monitor"
    # Shown for the first time, a popup is placed by the frame its manager
    # drew last, which may differ by a few pixels from the frame it draws.
    read -r fx fy _ <<<"$frame"
    [ $((fx - $4)) -ge -3 ] && [ $((fx - $4)) -le 3 ] && [ $((fy - $5)) -ge -3 ] && [ $((fy - $5)) -le 3 ] \
        || xvfb_fail "$1 opened at ${frame% * *}, not at $4 $5"
    xdotool mousemove $away
    poll xvfb_window_hidden "$1" || xvfb_fail "$1 stayed open when the pointer moved away"
}
expect_place "Pull-Up Configuration" 302 20 $((1280 + board_x + 458)) $((board_y + 150))
expect_place "Digital/Counter Connector" 540 295 $((1280 + board_x + 210)) $((board_y + 142))
# Where the user left it on the left monitor, as far from the right one's
# corner.
expect_place "$led" 133 605 $((1280 + dx)) "$dy"
echo "PASS"
