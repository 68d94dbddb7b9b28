#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The screen changes under a pinned popup: a 1920 x 1080 screen shrinks to
# 1024 x 768, and, on two monitors side by side, the monitor that holds
# the main window and the popup goes. Each time the popup is moved at once
# wholly onto the work area that is left. On the way, the main window
# restored on the right monitor fills that monitor's work area. Under
# openbox unless another window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1920x1080 "$manager"
xvfb_require_tools xrandr xdpyinfo

# A fault in the first case is told (fault), and the script goes on to
# the second.

# Pins Pull-Up Configuration, which opens right of the board, near the
# right edge of a small screen.
pin_pull() {
    pull="Pull-Up Configuration"
    pin_spot "$pull"
    echo "$pull pinned at $popup_frame"
}

# Whether the popup lies wholly inside the work area of MONITOR.
popup_inside() { # MONITOR
    xvfb_work_area "$1" && inside_work_area "$(xvfb_frame_of "$popup")"
}

away="4 1074"
xdotool mousemove $away
start_at_board "$program"
poll whole_board_shows "$main" || xvfb_fail "the client area shows $board_seen, not the whole board"
pin_pull

# This server cannot change the size of its screen: the screen's one
# monitor, which is what the program and the manager place windows by,
# shrinks instead. The manager is left running as it is: one started
# again moves windows onto the screen itself.
xrandr --setmonitor Shrunk 1024/270x768/203+0+0 screen >/dev/null
if poll popup_inside "0 0 1024 768"; then
    echo "$pull moved to $(xvfb_frame_of "$popup")"
else
    fault "the screen shrank to 1024 x 768 (work area $AX $AY $AW $AH) and $pull stayed at $(xvfb_frame_of "$popup")"
fi

# Two monitors of 1280 x 1024 side by side on a new server. The left one
# takes the screen's output, so that no monitor of the whole screen's size
# is left over both.
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
xvfb_session_stop
xvfb_session_start 2560x1024 "$manager" || xvfb_fail "$manager did not start on the wide screen"
xvfb_split_monitors >/dev/null || xvfb_fail "$manager did not come back on two monitors"

away="1284 1018"
xdotool mousemove $away
start_at_board "$program"
# The user restores the window, takes it to the right monitor and
# maximizes it there, each step once the last has taken effect.
wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
poll not_maximized || xvfb_fail "the manager kept the main window maximized"
poll xvfb_window_settled "$main" || xvfb_fail "the restored main window did not settle"
wmctrl -ir "$main" -e 0,1400,100,800,600
poll moved_right || xvfb_fail "the main window did not move to the right monitor ($X,$Y ${W}x$H)"
poll xvfb_window_settled "$main" || xvfb_fail "the moved main window did not settle"
wmctrl -ir "$main" -b add,maximized_vert,maximized_horz
poll on_the_right || xvfb_fail "the main window is not maximized on the right monitor ($X,$Y ${W}x$H)"
poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle"

# Restored there, it fills that monitor's work area; then maximized again.
wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
poll not_maximized || xvfb_fail "the manager kept the main window maximized on the right monitor"
fills_right() { xvfb_work_area "1280 0 1280 1024" && [ "$(xvfb_frame_of "$main")" = "$AX $AY $AW $AH" ]; }
poll fills_right \
    || fault "restored on the right monitor, the main window's frame is $(xvfb_frame_of "$main"), not its work area $AX $AY $AW $AH"
poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle restored on the right monitor"
wmctrl -ir "$main" -b add,maximized_vert,maximized_horz
poll on_the_right || xvfb_fail "the main window did not maximize again on the right monitor ($X,$Y ${W}x$H)"
poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle"
poll whole_board_shows "$main" || xvfb_fail "on the right monitor, the client area shows $board_seen, not the whole board"
pin_pull

# How far the pinned popup stands from its circle's middle.
read -r px py _ <<<"$popup_frame"
pinned_x=$((px - cx)) pinned_y=$((py - cy))

# The right monitor goes; again the manager is left running as it is. It
# moves the main window onto the monitor that is left, and the popup goes
# with it, as far from its circle as before.
xrandr --delmonitor Right >/dev/null
if poll popup_inside "0 0 1280 1024"; then
    echo "$pull moved to $(xvfb_frame_of "$popup")"
else
    fault "the right monitor went (work area $AX $AY $AW $AH) and $pull stayed at $(xvfb_frame_of "$popup")"
fi
# The main window on the left monitor, the popup as far from its circle's
# middle as the program now says that is.
beside_circle() {
    xvfb_client_geometry "$main" && [ "$X" -lt 1280 ] || return 1
    circle_middle "$pull" || return 1
    read -r px py _ < <(xvfb_frame_of "$popup")
    # Placed again, a popup takes the frame its manager drew last, which
    # may differ by a few pixels from the one it drew before.
    local dx=$((px - cx - pinned_x)) dy=$((py - cy - pinned_y))
    [ "$dx" -ge -3 ] && [ "$dx" -le 3 ] && [ "$dy" -ge -3 ] && [ "$dy" -le 3 ]
}
poll beside_circle || fault "the right monitor went and $pull is at $(xvfb_frame_of "$popup"), \
$((px - cx)) $((py - cy)) from its circle's middle at $cx,$cy, not $pinned_x $pinned_y"
xvfb_fail_on_faults
echo "PASS"
