#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The instructions and technical-support windows are ordinary windows of
# the program, as the manager sees them: it offers to minimize and
# maximize them, a taskbar lists them, they are kept on top, and each
# opens above the main window. The popup keeps its kind
# beside them: a utility window above the main window that no taskbar
# lists. Under openbox unless another window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
source "$here/windowkinds.sh"
xvfb_test_session 1280x1024 "$manager"

away="1270 1014"
xdotool mousemove $away
start_program "$program"

check_ordinary() { # window name
    poll actions_known "$1" || xvfb_fail "$manager said nothing of what it offers for $2"
    poll xvfb_window_settled "$1" || xvfb_fail "$2 did not settle"
    ordinary_window "$1" "$2" || xvfb_fail "$2 is not an ordinary window"
    in_state "$1" ABOVE || xvfb_fail "$2 is not kept on top: $(xprop -id "$1" _NET_WM_STATE)"
    stacked_above "$1" "$main" || xvfb_fail "$2 opened below the main window"
}

help=$(xvfb_wait_window "Instructions for Settings utility") || xvfb_fail "the instructions window did not open"
check_ordinary "$help" "the instructions window"

# Start opens the first spot's popup, pinned.
poll xvfb_window_active "$help" || xdotool windowactivate --sync "$help"
xdotool key Return
pull=$(xvfb_wait_window "Pull-Up Configuration") || xvfb_fail "Start did not open Pull-Up Configuration"
poll actions_known "$pull" || xvfb_fail "$manager said nothing of what it offers for the popup"
xprop -id "$pull" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_UTILITY' \
    || xvfb_fail "the popup is of type $(xprop -id "$pull" _NET_WM_WINDOW_TYPE)"
in_state "$pull" ABOVE || xvfb_fail "the popup is not kept above: $(xprop -id "$pull" _NET_WM_STATE)"
in_state "$pull" SKIP_TASKBAR || xvfb_fail "the popup does not ask to stay off the taskbar"
# A close box alone: the popup's Motif hints offer moving, resizing and
# closing only. openbox takes the title, border and handle from those hints
# but never lets them take a button away, and offers to minimize and
# maximize any window it frames; no hint of the program's changes that.
if [ "$manager" != openbox ]; then
    for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        ! offers "$pull" "$action" || xvfb_fail "$manager offers to $action the popup"
    done
fi

menu_command h t xvfb_window_shown "Technical Support" || xvfb_fail "Alt+H, T did not open Technical Support"
tech=$(xvfb_window_titled "Technical Support")
check_ordinary "$tech" "the technical-support window"
echo "PASS"
