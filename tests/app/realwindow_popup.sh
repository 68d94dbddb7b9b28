#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# realwindow_popup.sh PROGRAM MANAGER STEP
# One scenario, a popup opened from its circle under a manager, whose STEP
# is one of:
#   over-taskbar    a manager with a taskbar at the bottom of the screen:
#                   a popup that the user drags down over the taskbar and
#                   closes opens again where it was left, moved up just
#                   onto the work area, wholly inside it.
#   keyboard-move   a popup moved from the keyboard, as a user without a
#                   mouse moves a window with the manager's Alt+F7 and the
#                   arrow keys, opens again where it was left, like one
#                   dragged by its title bar. No pointer button is held and
#                   the pointer is nowhere near the frame: only the
#                   manager's hold on the keyboard tells such a move from
#                   the manager's own.
#   off-taskbar     a popup is a tool window that a taskbar listing every
#                   window that does not ask it not to never lists,
#                   however often its circle is pointed at.
set -euo pipefail

program=$1
manager=$2
step=$3
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

case $step in
    over-taskbar | off-taskbar)
        # The manager publishes the work area, short of its taskbar, a
        # moment after it has taken the screen.
        poll short_of_taskbar || xvfb_fail "$manager published no work area short of a taskbar"
        echo "work area $AX $AY $AW $AH"
        ;;
    keyboard-move) xvfb_work_area || xvfb_fail "no work area" ;;
    *) xvfb_fail "no step $step" ;;
esac

# Off the board until the main window is up and start_at_board puts $away
# on its blank bottom left corner, above any taskbar.
away="4 $((AY + AH - 6))"
xdotool mousemove $away
start_at_board "$program"
poll whole_board_shows "$main" || xvfb_fail "the client area shows $board_seen, not the whole board"

pull="Pull-Up Configuration"
case $step in
over-taskbar)
    pin_spot "$pull"
    echo "$pull at $popup_frame"
    # Dragged by its title bar straight down until half of it lies below
    # the work area, over the taskbar.
    read -r fx fy fw fh <<<"$popup_frame"
    xvfb_drag_title "$popup" 0 $((AY + AH - fh / 2 - fy))
    over_taskbar() { read -r fx fy fw fh < <(xvfb_frame_of "$popup") && [ $((fy + fh)) -gt $((AY + AH)) ]; }
    poll over_taskbar || xvfb_fail "the drag did not take $pull over the taskbar (frame at $fx,$fy)"
    poll xvfb_window_settled "$popup" || xvfb_fail "$pull did not settle after the drag"
    read -r fx fy fw fh < <(xvfb_frame_of "$popup")
    echo "$pull dragged to $fx $fy $fw $fh"

    wmctrl -ic "$popup"
    poll xvfb_window_hidden "$pull" || xvfb_fail "the close box did not close $pull"
    open_spot "$pull"
    inside_work_area "$popup_frame" \
        || xvfb_fail "$pull opened again at $popup_frame, not wholly inside the work area $AX $AY $AW $AH"
    [ "$popup_frame" = "$fx $((AY + AH - fh)) $fw $fh" ] \
        || xvfb_fail "$pull opened again at $popup_frame, not where it was left moved onto the work area"
    ;;

keyboard-move)
    pin_spot "$pull"
    read -r first_x first_y _ <<<"$popup_frame"
    # The manager moves the window by 10 pixels a key, more or less;
    # whatever it makes of 12 presses each way, the window must end well
    # away.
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
    moved_away || xvfb_fail "Alt+F7 and the arrow keys did not move $pull (frame at $(xvfb_frame_of "$popup"))"
    poll xvfb_window_settled "$popup" || xvfb_fail "$pull did not settle after the move"
    read -r left_x left_y _ < <(xvfb_frame_of "$popup")
    echo "$pull moved from $first_x,$first_y to $left_x,$left_y from the keyboard under $manager"

    wmctrl -ic "$popup"
    poll xvfb_window_hidden "$pull" || xvfb_fail "the close box did not close $pull"
    open_spot "$pull"
    read -r again_x again_y _ <<<"$popup_frame"
    [ "$again_x,$again_y" = "$left_x,$left_y" ] \
        || xvfb_fail "left at $left_x,$left_y from the keyboard, $pull opened again at $again_x,$again_y"
    ;;

off-taskbar)
    # The taskbar's buttons are windows of the manager's own, one for each
    # window it lists, inside its task pane; those it shows are mapped.
    task_buttons() {
        local pane child count=0
        pane=$(xdotool search --name '^TaskPane$' 2>/dev/null | head -n1)
        [ -n "$pane" ] || return 1
        for child in $(xwininfo -children -id "$pane" 2>/dev/null | awk '/^ +0x/ {print $1}'); do
            xwininfo -id "$child" 2>/dev/null | grep -q 'Map State: IsViewable' && count=$((count + 1))
        done
        echo "$count"
    }
    buttons_are() { [ "$(task_buttons)" = "$1" ]; }
    alone=$(task_buttons) || xvfb_fail "$manager shows no task pane"
    [ "$alone" -ge 1 ] || xvfb_fail "the taskbar does not list the main window"
    title="LED Light"
    for round in 1 2 3; do
        open_spot "$title"
        stays buttons_are "$alone" \
            || xvfb_fail "with $title open the taskbar shows $(task_buttons) buttons, not $alone as without it"
    done
    ;;
esac
echo "PASS"
