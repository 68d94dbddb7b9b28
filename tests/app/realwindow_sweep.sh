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
xvfb_board_origin "$main" || xvfb_fail "no menu bar above a white client area"

no_popup_open() {
    local spot
    for spot in "${board_spots[@]}"; do
        xvfb_window_shown "${spot%%|*}" && return 1
    done
    return 0
}

# Opens a spot's popup by pointing at its circle, prints its frame's place
# once the manager has settled it, and closes it by moving away.
popup_place() { # title x y
    local title=$1 window frame
    xdotool mousemove $away
    poll no_popup_open || xvfb_fail "a popup stayed open off the board before $title"
    xdotool mousemove "$((board_left + $2))" "$((board_top + $3))"
    window=$(xvfb_wait_window "$title") || xvfb_fail "pointing at its circle did not open $title"
    poll xvfb_window_settled "$window" || xvfb_fail "$title did not settle"
    frame=$(xvfb_frame_of "$window")
    xdotool mousemove $away
    poll xvfb_window_hidden "$title" || xvfb_fail "$title stayed open when the pointer moved away"
    echo "${frame% * *}"
}

declare -A before
for spot in "${board_spots[@]}"; do
    IFS='|' read -r title x y <<<"$spot"
    before[$title]=$(popup_place "$title" "$x" "$y")
    echo "$title at ${before[$title]}"
done

RANDOM=18
sweep() {
    local moves=() i
    for i in $(seq 1 300); do
        moves+=(mousemove "$((board_left - 40 + RANDOM % 680))" "$((board_top - 20 + RANDOM % 700))")
        moves+=(sleep "$(printf '0.%03d' $((5 + RANDOM % 16)))")
    done
    xdotool "${moves[@]}" mousemove $away
}

for round in 1 2; do
    sweep
    poll no_popup_open || xvfb_fail "a popup stayed open after sweep $round"
    for spot in "${board_spots[@]}"; do
        IFS='|' read -r title x y <<<"$spot"
        read -r bx by <<<"${before[$title]}"
        read -r ax ay <<<"$(popup_place "$title" "$x" "$y")"
        if [ $((ax - bx)) -lt -2 ] || [ $((ax - bx)) -gt 2 ] || [ $((ay - by)) -lt -2 ] || [ $((ay - by)) -gt 2 ]; then
            xvfb_fail "after sweep $round, $title opened at $ax,$ay instead of $bx,$by"
        fi
    done
    echo "sweep $round: every popup opened where it opened before"
done
echo "PASS"
