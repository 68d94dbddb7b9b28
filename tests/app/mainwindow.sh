# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by the real-window scripts that drive the program's main window,
# after scripts/xvfb-session.sh. Defines client_geometry WINDOW,
# board_origin WINDOW, menu_command (which clicks at $away to make $main
# the active window), and the circles of the board page.

# The client area of a window on the screen: sets X, Y, W and H.
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\).*/\1/p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *\(-*[0-9]*\).*/\1/p' <<<"$info")
    W=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
    H=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$info")
}

# Where the board image is on the screen: sets board_left and board_top.
# It is centred on the window's outer size and placed in its client area,
# which begins below the menu bar: the first white pixel after the menu
# bar's grey down the right edge of the window.
board_origin() {
    local main=$1 frame_left frame_right frame_top frame_bottom
    client_geometry "$main"
    read -r frame_left frame_right frame_top frame_bottom < <(
        xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
    local outer_width=$((W + frame_left + frame_right))
    local outer_height=$((H + frame_top + frame_bottom))
    client_area_found() {
        import -window root "$workdir/shot.png" 2>/dev/null || return 1
        local column
        column=$(convert "$workdir/shot.png" -crop "1x60+$((X + W - 3))+$Y" +repage -depth 8 txt:- 2>/dev/null) \
            || return 1
        client_top=$(awk -F'[,:]' 'NR == 1 { next } !/#FFFFFF/ { menu = 1; next } menu { print $2; exit }' \
            <<<"$column")
        [ -n "$client_top" ]
    }
    poll client_area_found || return 1
    board_left=$((X + (outer_width - 600) / 2))
    board_top=$((Y + client_top + (outer_height - 661) / 2))
}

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
