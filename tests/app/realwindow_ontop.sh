#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The instructions and technical-support windows stay on top. A click on
# the main window makes it active but leaves them above it, so that Help >
# How to use this program, which does not raise a window already shown,
# still finds the instructions in view. What on top gives beside another
# program's window is the manager's: openbox and metacity keep a window
# that asks for it in a layer above all ordinary ones, so the instructions
# stay above another program's window too, also once that one is active.
# Under openbox unless another window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
source "$here/windowkinds.sh"
xvfb_test_session 1280x1024 "$manager"
xvfb_require_tools xmessage

away="1270 1014"
xdotool mousemove $away
start_program "$program"
away_on_main || xvfb_fail "the main window has gone"
instructions="Instructions for Settings utility"
help=$(xvfb_wait_window "$instructions") || xvfb_fail "the instructions window did not open"
poll xvfb_window_settled "$help" || xvfb_fail "the instructions window did not settle"

# A click on the main window's blank area makes it the active window; the
# manager would raise it over any window not kept on top.
focus_main
xvfb_window_active "$main" || xvfb_fail "a click on the main window did not make it active"
stays stacked_above "$help" "$main" || xvfb_fail "a click on the main window buried the instructions"

# Chosen again while they are open, the instructions stay where they are,
# in view above the main window.
menu_command h o stays stacked_above "$help" "$main" \
    || xvfb_fail "How to use this program left the instructions below the main window"
xvfb_window_shown "$instructions" || xvfb_fail "How to use this program closed the instructions"

menu_command h t xvfb_window_shown "Technical Support" || xvfb_fail "Alt+H, T did not open Technical Support"
tech=$(xvfb_window_titled "Technical Support")
poll xvfb_window_settled "$tech" || xvfb_fail "Technical Support did not settle"
focus_main
stays stacked_above "$tech" "$main" || xvfb_fail "a click on the main window buried Technical Support"

# Another program's window, made active over the main window.
xmessage -title "Another program" -geometry +0+0 "Another program" &
extra_pids=$!
other=$(xvfb_wait_window "Another program") || xvfb_fail "the other program's window did not open"
poll xvfb_window_settled "$other" || xvfb_fail "the other program's window did not settle"
poll xvfb_window_active "$other" || xdotool windowactivate --sync "$other"
poll stacked_above "$other" "$main" || xvfb_fail "the other program's window stayed below the main window"
for window in "$help" "$tech"; do
    stays stacked_above "$window" "$other" \
        || xvfb_fail "$(xdotool getwindowname "$window") went below another program's active window"
done
echo "PASS"
