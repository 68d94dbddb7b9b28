#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# From the keyboard alone: every window the program opens takes the
# keyboard at once, so that its keys work there. Return in the instructions
# pins the first spot's popup; Alt+H, T from that popup opens Technical
# Support, which Escape closes; Alt+H, O from the popup opens the
# instructions, which Escape closes; and Alt+H, T from the main window
# again. Under icewm unless another window manager is named.
set -euo pipefail

program=$1
manager=${2:-icewm}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

away="4 500"
xdotool mousemove $away
start_program "$program"

instructions="Instructions for Settings utility"
help=$(xvfb_wait_window "$instructions") || xvfb_fail "the instructions window did not open"
poll xvfb_window_active "$help" || xvfb_fail "the instructions window opened by itself inactive"
xdotool key Return
pull=$(xvfb_wait_window "Pull-Up Configuration") || xvfb_fail "Return in the instructions did not open Pull-Up Configuration"
poll xvfb_window_active "$pull" || xvfb_fail "the pinned popup did not take the keyboard"

# Alt and the menu's letter reach the main window's menu from the popup;
# the menu's window comes up before its item's letter means anything.
from_keyboard() { # menu-letter item-letter
    xdotool key "alt+$1"
    poll menu_up || xvfb_fail "Alt+$1 opened no menu from $(xdotool getactivewindow getwindowname)"
    xdotool key "$2"
}
# The window titled TITLE opens and takes the keyboard; ESCAPE then closes it.
opens_active() { # title
    local window
    window=$(xvfb_wait_window "$1") || xvfb_fail "$1 did not open"
    poll xvfb_window_active "$window" \
        || xvfb_fail "$1 opened, but the active window is $(xdotool getactivewindow getwindowname 2>/dev/null)"
    xdotool key Escape
    poll xvfb_window_hidden "$1" || xvfb_fail "Escape did not close $1"
}

from_keyboard h t
opens_active "Technical Support"
poll xvfb_window_active "$pull" || xdotool windowactivate --sync "$pull"
from_keyboard h o
opens_active "$instructions"

# From the main window: Escape in the instructions pressed Start, which
# left the first popup open; the main window takes the keyboard back.
focus_main
from_keyboard h t
opens_active "Technical Support"
echo "PASS"
