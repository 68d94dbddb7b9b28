#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Under a window manager that says it answers requests for frame extents
# and never does, and sets none: pointing at each circle in turn opens its
# popup at once, the window never waiting for an answer that does not
# come; and a popup moved while a button is held (as a user drags it)
# opens where it was moved to the next time.
set -euo pipefail

program=$1
export XVFB_SILENT_MANAGER=$2
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
xvfb_test_session 1280x1024 silent

# A popup is painted within this many milliseconds of the pointer's
# arrival on its circle; the sanitizers make everything a few times
# slower.
limit=100
if [ -n "${ASAN_OPTIONS:-}" ]; then limit=300; fi

away="1270 1014"
xdotool mousemove $away
# On the accessibility bus, to say where its popup's buttons are.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$workdir/out.txt" 2>"$workdir/err.txt" &
app_pid=$!
poll grep -qs '^ready$' "$workdir/out.txt" || xvfb_fail "the window did not get ready"
main_window=$(xvfb_window_titled "Highlight fixture") || xvfb_fail "no window titled Highlight fixture"
xvfb_client_geometry "$main_window" || xvfb_fail "the main window has gone"
window_x=$X window_y=$Y

declare -A centre title
title=([Pull]="Pull-Up Configuration" [Digital]="Digital/Counter Connector" [Twin]="Digital/Counter Connector")
while read -r _ name x y w h _; do
    centre[$name]="$((window_x + x + w / 2)) $((window_y + y + h / 2))"
done < <(grep '^highlight ' "$workdir/out.txt")

# What the program printed since line $seen.
printed_since() { tail -n "+$((seen + 1))" "$workdir/out.txt"; }
painted() { printed_since | grep -q "^popup $1 painted"; }

painted_within_limit() { # title
    local line ms
    line=$(printed_since | grep "^popup $1 painted" | tail -n1)
    ms=$(sed 's/.* painted \([0-9]*\)\..*/\1/' <<<"$line")
    [ -n "$ms" ] || xvfb_fail "no paint of $1 reported"
    [ "$ms" -lt "$limit" ] || xvfb_fail "$1 painted $ms ms after the pointer entered its circle (limit $limit)"
    echo "$line"
}

for round in 1 2; do
    for name in Pull Digital Twin; do
        seen=$(wc -l <"$workdir/out.txt")
        xdotool mousemove ${centre[$name]}
        poll xvfb_window_shown "${title[$name]}" || xvfb_fail "pointing at $name did not open ${title[$name]}"
        poll painted "${title[$name]}" || xvfb_fail "${title[$name]} was not painted"
        painted_within_limit "${title[$name]}"
        xdotool mousemove $away
        poll xvfb_window_hidden "${title[$name]}" || xvfb_fail "${title[$name]} stayed when the pointer went"
    done
done

# Pinned by a click, moved while the button is held on its status line,
# closed by Done: the next time it opens where it was moved to. With no
# manager there is no frame: the window's place is its client area's.
pull="Pull-Up Configuration"
place_of() { # window
    xvfb_client_geometry "$1" && echo "$X $Y $W $H"
}
xdotool mousemove ${centre[Pull]}
popup=$(xvfb_wait_window "$pull") || xvfb_fail "no popup to move"
xdotool click 1
read -r px py pw ph < <(place_of "$popup")
xdotool mousemove $((px + 20)) $((py + ph - 4)) mousedown 1
xdotool windowmove "$popup" 300 200
at_moved_place() { [ "$(place_of "$popup" | cut -d' ' -f1,2)" = "300 200" ]; }
poll at_moved_place || xvfb_fail "the popup did not move"
xdotool mouseup 1
# Done, where the program says it is once it has learnt of the move.
done_in_moved_popup() {
    xvfb_extents_of "$app_pid" "$pull>Done" && inside_rectangle "$EX $EY $EW $EH" "300 200 $pw $ph"
}
poll done_in_moved_popup || xvfb_fail "the program does not say where Done is in the moved popup"
xdotool mousemove $((EX + EW / 2)) $((EY + EH / 2)) click 1
poll xvfb_window_hidden "$pull" || xvfb_fail "Done did not close the moved popup"
xdotool mousemove $away
xdotool mousemove ${centre[Pull]}
popup=$(xvfb_wait_window "$pull") || xvfb_fail "no popup after it was moved"
poll at_moved_place || xvfb_fail "the moved popup opened at $(place_of "$popup" | cut -d' ' -f1,2), not at 300 200"
echo "PASS"
