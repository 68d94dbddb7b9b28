# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by the real-window scripts that drive the program's main window,
# after scripts/xvfb-session.sh. Defines start_program and start_at_board,
# which start the program and take it past the instructions; away_on_main,
# which puts $away on the main window; the main window's states
# (main_maximized, not_maximized, moved_right, on_the_right); menu_command
# (which clicks at $away to make $main the active window); program_active;
# short_of_taskbar; and for the board page its spots (board_spots), where
# the program says their circles (circle_middle) and its board image
# (board_extents) are, whether the whole board shows (whole_board_shows),
# and open_spot, close_spot and pin_spot.

# The spots of the board page, by their popups' titles, which name their
# circles too. The two circles of the digital headers share one popup; the
# first stands for both.
board_spots=(
    "Pull-Up Configuration"
    "External Power"
    "USB Connector"
    "DC Input"
    "Digital/Counter Connector"
    "LED Light"
    "Compact USB Connector"
)

# The middle of the circle named TITLE on the screen, where the running
# program ($app_pid) says it is: sets cx and cy.
circle_middle() { # TITLE
    local EX EY EW EH
    poll xvfb_extents_of "$app_pid" "$1" || return 1
    cx=$((EX + EW / 2)) cy=$((EY + EH / 2))
}

# Where the program says its board image is on the screen: sets
# board_left, board_top, board_w and board_h.
board_extents() {
    local EX EY EW EH
    poll xvfb_extents_of "$app_pid" "parent:${board_spots[0]}" || return 1
    board_left=$EX board_top=$EY board_w=$EW board_h=$EH
}

# Whether the whole board image shows in the client area of MAIN, none of
# it hidden and no scroll bar beside it: the photograph found on a
# screenshot is where, and as large as, the program says its board image
# is (board_extents). Sets board_seen to what was found. Needs $workdir
# and no popup over the main window.
whole_board_shows() { # MAIN
    local seen_left seen_top seen_w seen_h
    xvfb_photograph_seen "$1" || return 1
    board_extents || { board_seen="$board_seen, and the program names no board image"; return 1; }
    board_seen="$board_seen, the board image ${board_w}x$board_h at $board_left,$board_top"
    [ "$seen_left $seen_top $seen_w $seen_h" = "$board_left $board_top $board_w $board_h" ]
}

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

# Whether the active window is one of the program's ($app_pid).
program_active() { [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$app_pid" ]; }

# The main window covers the width of its monitor, as maximized.
main_maximized() { xvfb_client_geometry "$main" && [ "$W" -ge 1270 ]; }
not_maximized() { ! xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED; }
# On the right one of two 1280-pixel monitors side by side; and maximized
# there, as wide as that monitor.
moved_right() { xvfb_client_geometry "$main"; [ "$X" -ge 1280 ]; }
on_the_right() { moved_right && [ "$W" -ge 1270 ] && [ "$W" -le 1280 ]; }

# The manager has published a work area short of its taskbar on a screen
# 1024 pixels high, a moment after it has taken the screen.
short_of_taskbar() { xvfb_work_area && [ "$AH" -lt 1024 ]; }

# Starts PROGRAM, its output kept in $workdir, and waits for its main
# window ($main) maximized and settled. Sets $app_pid, which the session
# ends with the script. The program shows itself on the accessibility bus,
# as it does on a desktop where a screen reader runs.
start_program() { # PROGRAM
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$workdir/out.txt" 2>"$workdir/err.txt" &
    app_pid=$!
    main=$(xvfb_wait_window Setup) || xvfb_fail "no window captioned Setup"
    poll main_maximized || xvfb_fail "the main window is not maximized"
    poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle"
}

# Starts PROGRAM as start_program does and takes it to where a user
# begins: the main window ($main) maximized and settled, $away on it; the
# instructions ($help), which open by themselves, left by Start, which
# opens the first spot pinned ($pull); and that popup closed from its close
# box. Sets $app_pid, which the session ends with the script.
start_at_board() { # PROGRAM
    start_program "$1"
    away_on_main || xvfb_fail "the main window has gone"
    help=$(xvfb_wait_window "Instructions for Settings utility") || xvfb_fail "the instructions window did not open"
    poll xvfb_window_active "$help" || xdotool windowactivate --sync "$help"
    xdotool key Return
    pull=$(xvfb_wait_window "Pull-Up Configuration") || xvfb_fail "Start did not open Pull-Up Configuration"
    poll xvfb_window_settled "$pull" || xvfb_fail "Pull-Up Configuration did not settle"
    wmctrl -ic "$pull"
    poll xvfb_window_hidden "Pull-Up Configuration" || xvfb_fail "the close box did not close Pull-Up Configuration"
}

# Opens a spot's popup by pointing at its circle, once no popup of that
# title is open, and waits for its manager to settle it: sets popup to its
# window and popup_frame to its frame "X Y W H", and cx and cy to the
# circle's middle. Needs $away, off the board and every popup.
open_spot() { # TITLE
    xdotool mousemove $away
    poll xvfb_window_hidden "$1" || xvfb_fail "$1 was open before its circle was pointed at"
    circle_middle "$1" || xvfb_fail "the program does not say where the circle $1 is"
    xdotool mousemove "$cx" "$cy"
    popup=$(xvfb_wait_window "$1") || xvfb_fail "pointing at its circle ($cx,$cy) did not open $1"
    poll xvfb_window_settled "$popup" || xvfb_fail "$1 did not settle"
    popup_frame=$(xvfb_frame_of "$popup")
}

# The pointer moves off to $away, and the popup TITLE closes.
close_spot() { # TITLE
    xdotool mousemove $away
    poll xvfb_window_hidden "$1" || xvfb_fail "$1 stayed open when the pointer moved away"
}

# Opens a spot's popup as open_spot does and pins it with a click on its
# circle: it stays when the pointer moves off to $away.
pin_spot() { # TITLE
    open_spot "$1"
    xdotool click 1
    xdotool mousemove $away
    stays xvfb_window_shown "$1" || xvfb_fail "$1 closed when the pointer left it after the click"
}
