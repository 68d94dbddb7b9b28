# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by the real-window scripts that drive the program's main window,
# after scripts/xvfb-session.sh. Defines start_at_board, which starts the
# program and takes it past the instructions; away_on_main, which puts
# $away on the main window; main_maximized; menu_command (which clicks at
# $away to make $main the active window); and the circles of the board
# page.

# The circles of the board page, each as its popup's title and the circle's
# middle on the board image. The two circles of the digital headers share
# one popup; the first stands for both.
board_spots=(
    "Pull-Up Configuration|302|20"
    "External Power|342|600"
    "USB Connector|266|594"
    "DC Input|473|600"
    "Digital/Counter Connector|540|295"
    "LED Light|133|605"
    "Compact USB Connector|166|599"
)

# Sets $away to a spot on the main window's white client area, off the
# board and away from every popup: near its bottom left corner, which stays
# above a manager's taskbar where the screen's corner would not.
away_on_main() {
    local X Y W H
    xvfb_client_geometry "$main" || return 1
    away="$((X + 4)) $((Y + H - 6))"
}

# Keyboard commands go to the main window: a click on its blank area
# makes it active. Alt and the menu's letter open the menu; the item's
# letter chooses the command once the menu's window is up.
menu_up() {
    local id
    # A menu's window is one the manager does not frame: it says so itself
    # in its type, or by bypassing the manager altogether.
    for id in $(xdotool search --onlyvisible --classname '^Settings$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
focus_main() {
    xdotool mousemove $away click 1
    poll xvfb_window_active "$main" || xdotool windowactivate --sync "$main"
}
menu_command() { # menu-letter item-letter outcome...
    local menu=$1 item=$2 attempt
    shift 2
    for attempt in 1 2 3; do
        focus_main
        xdotool key "alt+$menu"
        if poll menu_up; then
            xdotool key "$item"
            poll "$@" && return 0
        fi
        xdotool key Escape Escape
    done
    return 1
}

# The main window covers the width of its monitor, as maximized.
main_maximized() { xvfb_client_geometry "$main" && [ "$W" -ge 1270 ]; }

# Starts PROGRAM, its output kept in $workdir, and takes it to where a user
# begins: the main window ($main) maximized and settled, $away on it; the
# instructions ($help), which open by themselves, left by Start, which
# opens the first spot pinned ($pull); and that popup closed from its close
# box. Sets $app_pid, which the session ends with the script.
start_at_board() { # PROGRAM
    "$1" >"$workdir/out.txt" 2>"$workdir/err.txt" &
    app_pid=$!
    main=$(xvfb_wait_window Setup) || xvfb_fail "no window captioned Setup"
    poll main_maximized || xvfb_fail "the main window is not maximized"
    poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle"
    away_on_main || xvfb_fail "the main window has gone"
    help=$(xvfb_wait_window "Instructions for Settings utility") || xvfb_fail "the instructions window did not open"
    poll xvfb_window_active "$help" || xdotool windowactivate --sync "$help"
    xdotool key Return
    pull=$(xvfb_wait_window "Pull-Up Configuration") || xvfb_fail "Start did not open Pull-Up Configuration"
    poll xvfb_window_settled "$pull" || xvfb_fail "Pull-Up Configuration did not settle"
    wmctrl -ic "$pull"
    poll xvfb_window_hidden "Pull-Up Configuration" || xvfb_fail "the close box did not close Pull-Up Configuration"
}
