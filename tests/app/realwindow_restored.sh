#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The main window restored from maximized, as the manager's restore
# button does it: its frame fills the work area and the whole board shows,
# with no scroll bar. Then moved and resized by the user, it still shows
# the whole board, and each popup opens as far from its circle as it does
# in the maximized window; maximized again, as far as it did in the
# smaller window. Under openbox unless another window manager is named.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

# What is wrong in one state is told (fault), and the script goes on to
# the next, so that one run tells every fault.

# Off the board and every popup, in the maximized window and in the one
# the user makes smaller: the screen's bottom left corner.
away="4 1018"
xdotool mousemove $away
start_at_board "$program"
poll whole_board_shows "$main" || xvfb_fail "maximized, the client area shows $board_seen, not the whole board"
echo "maximized: board at $board_left,$board_top"

# Spots whose popups open well inside the screen in each state the
# window is taken to, so that keeping them on the screen moves none of
# them. The first are shown maximized first; the others are first shown
# in the window the user made, where their places are first worked out.
first=("Pull-Up Configuration" "DC Input" "External Power")
later=("USB Connector" "LED Light")

# Sets offset[TITLE] to how far each spot's popup frame opens from the
# middle of its circle, where the program says that is.
declare -A offset
offsets() { # title...
    local title fx fy
    for title in "$@"; do
        open_spot "$title"
        read -r fx fy _ <<<"$popup_frame"
        offset[$title]="$((fx - cx)) $((fy - cy))"
        echo "$title at $fx,$fy, ${offset[$title]} from its circle"
    done
    xdotool mousemove $away
}

# Compares offset[TITLE] of each spot with what OTHER (an associative
# array's name) held for it. A popup shown for the first time is placed by
# the frame its manager drew last, which may differ by a few pixels from
# the frame it then draws: hence the 3 pixels either way.
same_offsets() { # other state spot...
    local -n other=$1
    local state=$2 title was now
    shift 2
    for title in "$@"; do
        read -r -a was <<<"${other[$title]}"
        read -r -a now <<<"${offset[$title]}"
        if [ $((now[0] - was[0])) -lt -3 ] || [ $((now[0] - was[0])) -gt 3 ] \
            || [ $((now[1] - was[1])) -lt -3 ] || [ $((now[1] - was[1])) -gt 3 ]; then
            fault "$state, $title opened ${now[*]} from its circle, not ${was[*]}"
        fi
    done
}

offsets "${first[@]}"
declare -A maximized
for title in "${!offset[@]}"; do maximized[$title]=${offset[$title]}; done

# The restore button.
wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
poll not_maximized || xvfb_fail "the manager kept the main window maximized"
xvfb_work_area || xvfb_fail "$manager published no work area"
fills_work_area() { [ "$(xvfb_frame_of "$main")" = "$AX $AY $AW $AH" ]; }
poll fills_work_area \
    || fault "restored, the main window's frame is $(xvfb_frame_of "$main"), not the work area $AX $AY $AW $AH"
poll xvfb_window_settled "$main" || xvfb_fail "the restored main window did not settle"
echo "restored: frame $(xvfb_frame_of "$main")"
poll whole_board_shows "$main" || fault "restored, the client area shows $board_seen, not the whole board"

# The user moves the window up and left and makes it smaller, still large
# enough for the board.
restored=$(xvfb_frame_of "$main")
wmctrl -ir "$main" -e 0,150,110,860,740
moved() { [ "$(xvfb_frame_of "$main")" != "$restored" ]; }
poll moved || xvfb_fail "the main window did not move"
poll xvfb_window_settled "$main" || xvfb_fail "the moved main window did not settle"
poll whole_board_shows "$main" || xvfb_fail "moved and resized, the client area shows $board_seen, not the whole board"
echo "moved: frame $(xvfb_frame_of "$main"), board at $board_left,$board_top"

offsets "${first[@]}" "${later[@]}"
same_offsets maximized "moved and resized" "${first[@]}"
declare -A resized
for title in "${!offset[@]}"; do resized[$title]=${offset[$title]}; done

# Maximized again, the popups first shown in the smaller window open as
# far from their circles as they did there.
wmctrl -ir "$main" -b add,maximized_vert,maximized_horz
poll main_maximized || xvfb_fail "the main window did not maximize again"
poll xvfb_window_settled "$main" || xvfb_fail "the main window did not settle maximized again"
poll whole_board_shows "$main" || xvfb_fail "maximized again, the client area shows $board_seen, not the whole board"
echo "maximized again: board at $board_left,$board_top"
offsets "${later[@]}" "${first[@]}"
same_offsets resized "maximized again" "${later[@]}"
same_offsets maximized "maximized again" "${first[@]}"

xvfb_fail_on_faults
echo "PASS"
