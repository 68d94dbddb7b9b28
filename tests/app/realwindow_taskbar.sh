#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# A manager with a taskbar at the bottom of the screen (icewm unless
# another is named): a popup that the user drags down over the taskbar
# and closes opens again where it was left, moved up just onto the work
# area, wholly inside it.
set -euo pipefail

program=$1
manager=${2:-icewm}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

# The manager publishes the work area, short of its taskbar, a moment
# after it has taken the screen.
poll short_of_taskbar || xvfb_fail "$manager published no work area short of a taskbar"
echo "work area $AX $AY $AW $AH"

# The maximized main window's blank bottom left corner, above the taskbar.
away="4 $((AY + AH - 6))"
xdotool mousemove $away
start_at_board "$program"
poll board_in_client "$main" || xvfb_fail "the client area shows $board_seen, not the whole board"

# A click on the circle pins the popup.
pull="Pull-Up Configuration"
open_spot "$pull" 302 20
xdotool click 1
xdotool mousemove $away
stays xvfb_window_shown "$pull" || xvfb_fail "$pull closed when the pointer left it after the click"
echo "$pull at $popup_frame"

# Dragged by its title bar straight down until half of it lies below the
# work area, over the taskbar.
read -r fx fy fw fh <<<"$popup_frame"
title_bar=$(xprop -id "$popup" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3 | tr -d ' ')
grab_x=$((fx + fw / 2)) grab_y=$((fy + title_bar / 2))
drop_y=$((grab_y + AY + AH - fh / 2 - fy))
xdotool mousemove $grab_x $grab_y mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $grab_x $((grab_y + (drop_y - grab_y) * step / 8)) sleep 0.05
done
xdotool mouseup 1
over_taskbar() { read -r fx fy fw fh < <(xvfb_frame_of "$popup") && [ $((fy + fh)) -gt $((AY + AH)) ]; }
poll over_taskbar || xvfb_fail "the drag did not take $pull over the taskbar (frame at $fx,$fy)"
poll xvfb_window_settled "$popup" || xvfb_fail "$pull did not settle after the drag"
read -r fx fy fw fh < <(xvfb_frame_of "$popup")
echo "$pull dragged to $fx $fy $fw $fh"

wmctrl -ic "$popup"
poll xvfb_window_hidden "$pull" || xvfb_fail "the close box did not close $pull"
open_spot "$pull" 302 20
inside_work_area "$popup_frame" \
    || xvfb_fail "$pull opened again at $popup_frame, not wholly inside the work area $AX $AY $AW $AH"
[ "$popup_frame" = "$fx $((AY + AH - fh)) $fw $fh" ] \
    || xvfb_fail "$pull opened again at $popup_frame, not where it was left moved onto the work area"
echo "PASS"
