#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# A user's first tour of the program on a private X server with a window
# manager, with the real pointer and keyboard: the instructions open by
# themselves; Start opens "Pull-Up Configuration" pinned; Next goes on to
# "External Power"; pointing at the DC jack opens "DC Input" and moving
# away closes it; Help, Technical Support from the keyboard; File, Exit
# ends the program with status 0 and leaves no window behind. Under
# openbox unless another window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
source "$(dirname "$0")/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

# Off the middle of the screen, where a circle may come to lie, until the
# main window is up and $away can be put on it.
away="4 1018"

xdotool mousemove $away
start_program "$program"
away_on_main || xvfb_fail "the main window has gone"

# The instructions window opens by itself and has the keyboard; Return
# presses Start.
help=$(xvfb_wait_window "Instructions for Settings utility") || xvfb_fail "the instructions window did not open"
poll xvfb_window_active "$help" || xdotool windowactivate --sync "$help"
xdotool key Return
poll xvfb_window_hidden "Instructions for Settings utility" || xvfb_fail "Start did not hide the instructions"
pull="Pull-Up Configuration"
poll xvfb_window_shown "$pull" || xvfb_fail "Start did not open $pull"

# Pinned: neither a visit to the popup nor moving away closes it.
xvfb_client_geometry "$(xvfb_window_titled "$pull")" || xvfb_fail "$pull has gone"
xdotool mousemove $((X + W / 2)) $((Y + H / 2))
xdotool mousemove $away
stays xvfb_window_shown "$pull" || xvfb_fail "$pull closed when the pointer moved away"

# Next, where the program says its button is, once that is inside the
# popup as the server has it (the manager may have moved it since).
next_in_popup() {
    xvfb_extents_of "$app_pid" "$pull>Next" && xvfb_client_geometry "$(xvfb_window_titled "$pull")" &&
        inside_rectangle "$EX $EY $EW $EH" "$X $Y $W $H"
}
poll next_in_popup || xvfb_fail "the program does not say where $pull's Next button is (${EX:-?},${EY:-?} in $X,$Y)"
xdotool mousemove $((EX + EW / 2)) $((EY + EH / 2)) click 1
poll xvfb_window_shown "External Power" || xvfb_fail "Next did not open External Power"
poll xvfb_window_hidden "$pull" || xvfb_fail "$pull stayed open after Next"

# The DC jack's circle, where the program says it is.
circle_middle "DC Input" || xvfb_fail "the program does not say where the circle DC Input is"
xdotool mousemove $away
xdotool mousemove "$cx" "$cy"
poll xvfb_window_shown "DC Input" || xvfb_fail "pointing at $cx,$cy did not open DC Input"
xdotool mousemove $away
poll xvfb_window_hidden "DC Input" || xvfb_fail "DC Input stayed open when the pointer moved away"
# The popup that closed was the active window, and for a moment none is
# until the manager makes another one active. kwin hides the utility
# windows of a program none of whose windows is active if that moment
# lasts (on a busy machine it may), and shows them again with the next
# window it activates. What the user sees is what is there once a window
# of the program is active again.
poll program_active || xvfb_fail "no window of the program is active after DC Input closed"
poll xvfb_window_shown "External Power" && stays xvfb_window_shown "External Power" \
    || xvfb_fail "External Power closed with DC Input"

menu_command h t xvfb_window_shown "Technical Support" || xvfb_fail "Help, Technical Support did not open its window"
# An ordinary window of the program, with its own place on a taskbar,
# that takes the keyboard as it opens.
tech=$(xvfb_window_titled "Technical Support")
poll xvfb_window_active "$tech" || xvfb_fail "Technical Support opened, but it is not the active window"
! xprop -id "$tech" _NET_WM_STATE | grep -q SKIP_TASKBAR \
    || xvfb_fail "Technical Support is kept off the taskbar: $(xprop -id "$tech" _NET_WM_STATE)"

menu_command f e process_ended "$app_pid" || xvfb_fail "File, Exit did not end the program"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || xvfb_fail "exit status $status"
# The manager's own windows (some managers map a few) are not the program's.
stray=$(xdotool search --onlyvisible --classname '^Settings$' 2>/dev/null || true)
[ -z "$stray" ] || xvfb_fail "windows left after the exit: $stray"
echo "PASS"
