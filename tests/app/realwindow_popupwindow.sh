#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# A popup is a tool window that the taskbar never lists, however often its
# circle is pointed at.
# Under icewm, whose taskbar lists every window that does not ask it not
# to, unless another window manager with a taskbar is named.
set -euo pipefail

program=$1
manager=${2:-icewm}
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
source "$here/mainwindow.sh"
xvfb_test_session 1280x1024 "$manager"

poll short_of_taskbar || xvfb_fail "$manager published no work area short of a taskbar"
away="4 $((AY + AH - 6))"
xdotool mousemove $away
start_at_board "$program"
poll board_in_client "$main" || xvfb_fail "the client area shows $board_seen, not the whole board"

# The taskbar's buttons are windows of the manager's own, one for each
# window it lists, inside its task pane; those it shows are mapped.
task_buttons() {
    local pane child count=0
    pane=$(xdotool search --name '^TaskPane$' 2>/dev/null | head -n1)
    [ -n "$pane" ] || return 1
    for child in $(xwininfo -children -id "$pane" 2>/dev/null | awk '/^ +0x/ {print $1}'); do
        xwininfo -id "$child" 2>/dev/null | grep -q 'Map State: IsViewable' && count=$((count + 1))
    done
    echo "$count"
}
buttons_are() { [ "$(task_buttons)" = "$1" ]; }
alone=$(task_buttons) || xvfb_fail "$manager shows no task pane"
[ "$alone" -ge 1 ] || xvfb_fail "the taskbar does not list the main window"

title="LED Light"
for round in 1 2 3; do
    open_spot "$title" 133 605
    stays buttons_are "$alone" \
        || xvfb_fail "with $title open the taskbar shows $(task_buttons) buttons, not $alone as without it"
done
echo "PASS"
