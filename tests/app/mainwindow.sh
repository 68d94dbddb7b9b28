# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by the real-window scripts that drive the program's main window,
# after scripts/xvfb-session.sh. Defines start_at_board, which starts the
# program and takes it past the instructions; away_on_main, which puts
# $away on the main window; the main window's states (main_maximized,
# not_maximized, moved_right, on_the_right); menu_command (which clicks at
# $away to make $main the active window); program_active; short_of_taskbar;
# fault, for scripts that go on after one; and the circles of the board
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
short_of_taskbar() { work_area && [ "$AH" -lt 1024 ]; }

# For scripts that tell what is wrong in one case and go on to the next:
# fault records it, and the script ends with xvfb_fail on $faults if any.
faults=()
fault() { echo "FAULT: $*"; faults+=("$*"); }

# Starts PROGRAM, its output kept in $workdir, and waits for its main
# window ($main) maximized and settled. Sets $app_pid, which the session
# ends with the script.
start_program() { # PROGRAM
    "$1" >"$workdir/out.txt" 2>"$workdir/err.txt" &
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

# The work area the manager publishes, cut to MONITOR ("X Y W H") where
# one is named, as a monitor's work area is: sets AX, AY, AW and AH. Fails
# while the manager has published none.
work_area() { # [MONITOR]
    local area mx my mw mh
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p')
    [ -n "$area" ] || return 1
    IFS=', ' read -r AX AY AW AH _ <<<"$area"
    [ $# -eq 0 ] && return 0
    read -r mx my mw mh <<<"$1"
    local right=$((AX + AW < mx + mw ? AX + AW : mx + mw))
    local bottom=$((AY + AH < my + mh ? AY + AH : my + mh))
    AX=$((AX > mx ? AX : mx)) AY=$((AY > my ? AY : my))
    AW=$((right - AX)) AH=$((bottom - AY))
}

# Whether the rectangle "X Y W H" lies wholly inside the work area that
# work_area set last.
inside_work_area() { # FRAME
    local x y w h
    read -r x y w h <<<"$1"
    [ "$x" -ge "$AX" ] && [ "$y" -ge "$AY" ] && [ $((x + w)) -le $((AX + AW)) ] && [ $((y + h)) -le $((AY + AH)) ]
}

# Opens a spot's popup by pointing at its circle, once no popup of that
# title is open, and waits for its manager to settle it: sets popup to its
# window and popup_frame to its frame "X Y W H". Needs $away, off the
# board and every popup, and board_left and board_top.
open_spot() { # title x y
    xdotool mousemove $away
    poll xvfb_window_hidden "$1" || xvfb_fail "$1 was open before its circle was pointed at"
    xdotool mousemove "$((board_left + $2))" "$((board_top + $3))"
    popup=$(xvfb_wait_window "$1") || xvfb_fail "pointing at its circle did not open $1"
    poll xvfb_window_settled "$popup" || xvfb_fail "$1 did not settle"
    popup_frame=$(xvfb_frame_of "$popup")
}

# Where the board photograph lies, found on a screenshot rather than
# worked out, so that it holds whatever the window's state: below the menu
# bar, the rows of the client area that are more than 500 pixels not white
# are the photograph's (the title above it has fewer), and what is not
# white in those rows is the photograph. Sets board_left and board_top,
# and board_seen to what was found; fails unless that is the whole 600 x
# 661 photograph, none of it hidden and no scroll bar beside it. Needs
# $workdir and no popup over the main window.
board_in_client() { # MAIN
    local X Y W H menu rows first count box bw bh bx
    xvfb_client_geometry "$1" || return 1
    import -window root "$workdir/shot.png" 2>/dev/null || return 1
    # The menu bar's grey at the client area's left edge ends where the
    # client area's white begins.
    menu=$(convert "$workdir/shot.png" -crop "1x60+$((X + 1))+$Y" +repage -depth 8 txt:- 2>/dev/null) || return 1
    client_top=$(awk -F'[,:]' 'NR == 1 { next } !/#FFFFFF/ { menu = 1; next } menu { print $2; exit }' <<<"$menu")
    board_seen="no menu bar above a white client area"
    [ -n "$client_top" ] || return 1
    # Each row shrunk to one pixel whose grey tells how much of it is not
    # white: the first run of rows that are mostly photograph.
    rows=$(convert "$workdir/shot.png" -crop "${W}x$((H - client_top))+$X+$((Y + client_top))" +repage \
        -fill black +opaque white -scale "1x$((H - client_top))!" -depth 8 txt:- 2>/dev/null) || return 1
    read -r first count < <(awk -F'[,:( ]+' -v width="$W" 'NR > 1 {
            if (width * (255 - $3) / 255 > 500) { if (!n++) first = $2 }
            else if (n) exit
        } END { print first + 0, n + 0 }' <<<"$rows")
    board_seen="$count rows of photograph"
    [ "$count" -gt 0 ] || return 1
    # A white border makes white the colour that -trim takes away.
    box=$(convert "$workdir/shot.png" -crop "${W}x$count+$X+$((Y + client_top + first))" +repage \
        -bordercolor white -border 1 -trim -format '%w %X' info: 2>/dev/null) || return 1
    read -r bw bx <<<"$box"
    board_left=$((X + bx - 1)) board_top=$((Y + client_top + first))
    board_seen="${bw}x$count at $board_left,$board_top"
    [ "$bw" = 600 ] && [ "$count" = 661 ]
}
