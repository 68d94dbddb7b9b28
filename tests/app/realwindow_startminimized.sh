#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The user minimizes the main window while the instructions are open and
# then presses Return for Start: the main window comes back maximized and
# the first spot's popup is seen over it. Under openbox unless another
# window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

start_program "$program"
help=$(xvfb_wait_window "Instructions for Settings utility") || xvfb_fail "the instructions window did not open"

iconic() { xprop -id "$main" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
xdotool windowminimize "$main"
poll iconic || xvfb_fail "$manager did not minimize the main window"
poll xvfb_window_shown "Instructions for Settings utility" || xvfb_fail "the instructions went with the main window"
poll xvfb_window_active "$help" || xdotool windowactivate --sync "$help"
xdotool key Return

poll xvfb_window_managed "$main" || xvfb_fail "Start left the main window minimized"
pull=$(xvfb_wait_window "Pull-Up Configuration") || xvfb_fail "Start did not open Pull-Up Configuration"
poll main_maximized || xvfb_fail "the main window came back, not maximized"
poll xvfb_window_settled "$pull" || xvfb_fail "Pull-Up Configuration did not settle"
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
poll viewable "$pull" || xvfb_fail "Pull-Up Configuration is not on the screen"
echo "PASS"
