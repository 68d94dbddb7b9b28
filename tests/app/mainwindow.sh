# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by the real-window scripts that drive the program's main window,
# after scripts/xvfb-session.sh. Defines menu_command (which clicks at
# $away to make $main the active window) and the circles of the board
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
