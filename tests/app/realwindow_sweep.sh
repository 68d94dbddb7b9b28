#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# A user who moves the mouse about: on a private X server with a window
# manager (openbox unless named), each spot's popup is opened by pointing
# at its circle and its frame's place noted; then the real pointer sweeps
# fast over the board (pseudo-random, fixed seed, 5 to 20 ms between
# moves) and stops off it. Every popup must then have closed, and each
# spot's popup must open where it opened before, within 2 pixels. Twice,
# since a fault that moves the popups may move them further each time.
set -euo pipefail

program=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

away="4 1018"
xdotool mousemove $away
start_at_board "$program"
board_extents || xvfb_fail "the program does not say where its board image is"

no_popup_open() {
    local title
    for title in "${board_spots[@]}"; do
        xvfb_window_shown "$title" && return 1
    done
    return 0
}

# Opens a spot's popup by pointing at its circle, sets place to its
# frame's place once the manager has settled it, and closes it by moving
# away.
popup_place() { # title
    xdotool mousemove $away
    poll no_popup_open || xvfb_fail "a popup stayed open off the board before $1"
    open_spot "$1"
    close_spot "$1"
    place=${popup_frame% * *}
}

declare -A before
for title in "${board_spots[@]}"; do
    popup_place "$title"
    before[$title]=$place
    echo "$title at ${before[$title]}"
done

RANDOM=18
sweep() {
    local moves=() i
    for i in $(seq 1 300); do
        moves+=(mousemove "$((board_left - 40 + RANDOM % (board_w + 80)))" "$((board_top - 20 + RANDOM % (board_h + 40)))")
        moves+=(sleep "$(printf '0.%03d' $((5 + RANDOM % 16)))")
    done
    xdotool "${moves[@]}" mousemove $away
}

for round in 1 2; do
    sweep
    poll no_popup_open || xvfb_fail "a popup stayed open after sweep $round"
    for title in "${board_spots[@]}"; do
        read -r bx by <<<"${before[$title]}"
        popup_place "$title"
        read -r ax ay <<<"$place"
        if [ $((ax - bx)) -lt -2 ] || [ $((ax - bx)) -gt 2 ] || [ $((ay - by)) -lt -2 ] || [ $((ay - by)) -gt 2 ]; then
            xvfb_fail "after sweep $round, $title opened at $ax,$ay instead of $bx,$by"
        fi
    done
    echo "sweep $round: every popup opened where it opened before"
done
echo "PASS"
