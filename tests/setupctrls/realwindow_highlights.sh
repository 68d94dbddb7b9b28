#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Moves the real pointer over the highlight window on a private X server
# with a window manager (openbox unless named) and checks on screenshots
# that the rings show the picture of each state, and that the popup's frame
# is placed where designed, moved with the window, opens, stays while the
# pointer is in it or on its title bar, closes when the pointer leaves it,
# also through the title bar, comes back where it was, stays pinned after a
# click and closes from its close box, and comes back where the user
# dragged it, kept on the work area. Set SHOT_DIR to keep the idle, active
# and hot screenshots.
set -euo pipefail

program=$1
manager=${2:-openbox}
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
xvfb_test_session 1280x1024 "$manager"

# The server starts with the pointer in the middle of the screen, where a
# circle may come to lie.
xdotool mousemove 1270 1014
"$program" >"$workdir/out.txt" 2>"$workdir/err.txt" &
app_pid=$!
poll grep -qs '^ready$' "$workdir/out.txt" || xvfb_fail "the window did not get ready"

# The window's manager may move it after it is shown, on a loaded machine
# even after it looked settled, and a late resize moves the board, which
# centres itself: positions are kept relative to the window and the board
# and read again whenever a check depends on them.
main_window=$(xvfb_window_titled "Highlight fixture") || xvfb_fail "no window titled Highlight fixture"
poll xvfb_window_settled "$main_window" || xvfb_fail "the main window did not settle"
read_origin() {
    xvfb_client_geometry "$main_window" || return 1
    window_x=$X window_y=$Y
}
read_origin

declare -A left top width height ringx ringy idle hot active
while read -r _ name x y w h _ rx ry _ i _ ho _ a; do
    left[$name]=$x; top[$name]=$y; width[$name]=$w; height[$name]=$h
    ringx[$name]=$((x + rx)); ringy[$name]=$((y + ry))
    idle[$name]=$i; hot[$name]=$ho; active[$name]=$a
done < <(grep '^highlight ' "$workdir/out.txt")
read -r _ blankx blanky < <(grep '^blank ' "$workdir/out.txt")
read -r _ client_x client_y < <(grep '^client ' "$workdir/out.txt")
# Where the board stood as the circles' places were printed: the first
# board line after them. It may have moved again since, as the manager's
# frame arrived.
read -r _ board_x0 board_y0 < <(sed -n '/^client /,${/^board /{p;q}}' "$workdir/out.txt")
# Each popup's designed place, where its panel was laid out, from the
# board's laid-out corner.
declare -A panel_x panel_y
while read -r _ name x y; do
    panel_x[$name]=$x; panel_y[$name]=$y
done < <(grep '^panel ' "$workdir/out.txt")

# The board's place in the client area now, and how far it moved since
# the circles' places were printed.
read_board() {
    read -r _ board_x board_y < <(grep '^board ' "$workdir/out.txt" | tail -n1)
    moved_x=$((board_x - board_x0)); moved_y=$((board_y - board_y0))
}
read_places() { read_origin; read_board; }
read_places
away="1270 1014"

centre_of() {
    read_places
    echo "$((window_x + moved_x + left[$1] + width[$1] / 2)) $((window_y + moved_y + top[$1] + height[$1] / 2))"
}

# One pixel of the screen, without encoding a whole screenshot (which can
# take seconds under a compositing manager on a loaded machine).
ring_is() { # name state
    local want got
    case $2 in idle) want=${idle[$1]} ;; hot) want=${hot[$1]} ;; active) want=${active[$1]} ;; esac
    read_places
    got=$(import -silent -window root -crop "1x1+$((window_x + moved_x + ringx[$1]))+$((window_y + moved_y + ringy[$1]))" \
        -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\) .*/\1/p')
    [ "${got,,}" = "${want,,}" ]
}

expect_ring() { # name state
    poll ring_is "$1" "$2" || xvfb_fail "the $1 ring does not show its $2 picture"
    if [ -n "${SHOT_DIR:-}" ]; then import -window root "$SHOT_DIR/$1-$2.png"; fi
}

# The popup's frame, once its manager has placed and framed it: sets FX,
# FY, FW and FH, and FT, the height of its title bar.
popup_frame() {
    local window
    window=$(xvfb_window_titled "$1")
    [ -n "$window" ] || return 1
    poll xvfb_window_settled "$window" || return 1
    read -r FX FY FW FH < <(xvfb_frame_of "$window")
    FT=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3 | tr -d ' ')
}

pull="Pull-Up Configuration"

expect_ring Pull idle
expect_ring Digital idle
expect_ring Trim idle


# How far the window's client area stands from where it would stand
# maximized: as far as its frame stands from the work area's corner, for a
# window never maximized. Sets shift_x and shift_y.
read_shift() {
    local fx fy
    xvfb_work_area || return 1
    read -r fx fy _ < <(xvfb_frame_of "$main_window") || return 1
    shift_x=$((fx - AX)) shift_y=$((fy - AY))
}

# Hovering: the popup opens and is the active window. Its frame goes to its
# panel's designed place, moved as far as the board image has moved, in
# client coordinates, and on by as much as the window stands from where it
# would stand maximized.
xdotool mousemove $(centre_of Pull)
poll xvfb_window_shown "$pull" || xvfb_fail "no popup when the pointer is on the circle"
expect_ring Pull active
popup_frame "$pull" || xvfb_fail "the popup did not settle"
read_board
read_shift || xvfb_fail "the window has no frame"
echo "$pull frame at $FX,$FY ${FW}x$FH under $manager"
want="$((board_x + panel_x[Pull] + shift_x)),$((board_y + panel_y[Pull] + shift_y))"
[ "$FX,$FY" = "$want" ] || xvfb_fail "$pull frame at $FX,$FY, not at $want"
first_place="$FX,$FY"

# Into the popup: it stays; out of it: it closes and the circle goes idle.
xdotool mousemove $((FX + FW / 2)) $((FY + FH / 2))
stays xvfb_window_shown "$pull" || xvfb_fail "the popup closed when the pointer moved into it"
xdotool mousemove $away
poll xvfb_window_hidden "$pull" || xvfb_fail "the popup stayed when the pointer left it"
expect_ring Pull idle

# Shown again, it comes back to the same place; into it, then out through
# its title bar and on away: it closes.
xdotool mousemove $(centre_of Pull)
poll xvfb_window_shown "$pull" || xvfb_fail "no popup the second time"
popup_frame "$pull" || xvfb_fail "the popup did not settle the second time"
[ "$FX,$FY" = "$first_place" ] || xvfb_fail "shown again at $FX,$FY, first at $first_place"
xdotool mousemove $((FX + FW / 2)) $((FY + FH / 2))
stays xvfb_window_shown "$pull" || xvfb_fail "the popup closed when the pointer moved into it again"
xdotool mousemove $((FX + FW / 2)) $((FY + FT / 2))
stays xvfb_window_shown "$pull" || xvfb_fail "the popup closed when the pointer reached its title bar"
xdotool mousemove $away
poll xvfb_window_hidden "$pull" || xvfb_fail "the popup stayed when the pointer left through its title bar"
expect_ring Pull idle

# From the circle straight onto the title bar: the popup is entered, and
# closes when the pointer goes on away.
xdotool mousemove $(centre_of Pull)
poll xvfb_window_shown "$pull" || xvfb_fail "no popup the third time"
popup_frame "$pull" || xvfb_fail "the popup did not settle the third time"
xdotool mousemove $((FX + FW / 2)) $((FY + FT / 2))
stays xvfb_window_shown "$pull" || xvfb_fail "the popup closed when the pointer went from the circle to its title bar"
xdotool mousemove $away
poll xvfb_window_hidden "$pull" || xvfb_fail "the popup stayed when the pointer left its title bar"
expect_ring Pull idle

# A click pins it: it stays wherever the pointer goes; with the main window
# active the circle shows its hot picture; the close box closes it.
xdotool mousemove $(centre_of Pull)
poll xvfb_window_shown "$pull" || xvfb_fail "no popup before the click"
xdotool click 1
xdotool mousemove $away
stays xvfb_window_shown "$pull" || xvfb_fail "the pinned popup closed"
# A manager busy on a loaded machine may let a click pass without making
# the window active; a user would click again, and so does the check.
read_origin
for _ in 1 2 3; do
    xdotool mousemove $((window_x + blankx)) $((window_y + blanky)) click 1
    poll xvfb_window_active "$main_window" && break
done
xvfb_window_active "$main_window" || xvfb_fail "clicks on the main window's blank area did not make it the active window"
expect_ring Pull hot
wmctrl -c "$pull"
poll xvfb_window_hidden "$pull" || xvfb_fail "the close box did not close the popup"
expect_ring Pull idle

# Dragged by its title bar most of the way past the bottom-right corner
# and closed, it opens again where it was left, moved back into the work
# area as far as it had gone out of it.
xdotool mousemove $away
xdotool mousemove $(centre_of Pull)
poll xvfb_window_shown "$pull" || xvfb_fail "no popup before the drag"
xdotool click 1
popup_frame "$pull" || xvfb_fail "the popup did not settle before the drag"
xvfb_drag_title "$(xvfb_window_titled "$pull")" $((1250 - FX - FW / 2)) $((1000 - FY - FT / 2))
moved_off() { popup_frame "$pull" && [ "$FX" -gt "$((first_x + 200))" ]; }
first_x=${first_place%,*}
poll moved_off || xvfb_fail "the drag did not move the popup (frame at $FX,$FY)"
left_x=$FX left_y=$FY
# Kept inside the work area, the screen less the manager's panels (icewm's
# taskbar runs along the bottom), as it is when the popup opens again.
xvfb_work_area || xvfb_fail "no work area on the root window"
want_x=$((left_x + FW > AX + AW ? AX + AW - FW : left_x))
want_y=$((left_y + FH > AY + AH ? AY + AH - FH : left_y))
echo "$pull dragged to $left_x,$left_y under $manager"
wmctrl -c "$pull"
poll xvfb_window_hidden "$pull" || xvfb_fail "the close box did not close the dragged popup"
xdotool mousemove $away
xdotool mousemove $(centre_of Pull)
poll xvfb_window_shown "$pull" || xvfb_fail "no popup after the drag"
popup_frame "$pull" || xvfb_fail "the popup did not settle after the drag"
[ "$FX,$FY" = "$want_x,$want_y" ] \
    || xvfb_fail "left at $left_x,$left_y, $pull opened again at $FX,$FY, not at $want_x,$want_y"
# Opened by pointing, not pinned: it closes as the pointer leaves for the
# main window's blank area (the corner the pointer is kept at otherwise may
# now lie inside the popup).
read_origin
xdotool mousemove $((window_x + blankx)) $((window_y + blanky))
poll xvfb_window_hidden "$pull" || xvfb_fail "the popup stayed when the pointer left it after the drag"

# Linked circles light up together and share one popup.
xdotool mousemove $(centre_of Digital)
poll xvfb_window_shown "Digital/Counter Connector" || xvfb_fail "no popup for the linked circles"
expect_ring Digital active
expect_ring Twin active
[ "$(xdotool search --name '^Digital/Counter Connector$' | wc -l)" = 1 ] || xvfb_fail "more than one popup"
# Its panel is designed left of the window: the frame is kept on the work
# area's left edge.
popup_frame "Digital/Counter Connector" || xvfb_fail "the linked popup did not settle"
read_board
xvfb_work_area || xvfb_fail "no work area on the root window"
echo "Digital/Counter Connector frame at $FX,$FY ${FW}x$FH under $manager"
# A popup shown for the first time is placed by the frame its manager
# drew last; metacity may then tell a frame a few pixels higher or lower
# while it maps the window.
near() { [ $(($1 - $2)) -ge -3 ] && [ $(($1 - $2)) -le 3 ]; }
read_shift || xvfb_fail "the window has no frame"
want_y=$((board_y + panel_y[Digital] + shift_y))
{ [ "$FX" = "$AX" ] && near "$FY" "$want_y"; } \
    || xvfb_fail "Digital/Counter Connector frame at $FX,$FY, not at $AX,$want_y"
xdotool mousemove $away
poll xvfb_window_hidden "Digital/Counter Connector" || xvfb_fail "the linked popup stayed"
expect_ring Digital idle
expect_ring Twin idle

grep -E '^(popup|pictures)' "$workdir/out.txt"
wmctrl -c "Highlight fixture"
status=0
poll process_ended "$app_pid" || xvfb_fail "the window did not close"
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || xvfb_fail "exit status $status"
echo "PASS"
