#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Starts the program. With a display it simply runs there; on a headless
# machine it runs under Xvfb, saves a screenshot of the maximized main
# window and ends the program through its close box.
set -euo pipefail

program=$1
screenshot=$2

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

source "$(dirname "$0")/xvfb-session.sh"
# Whichever step fails, neither the program nor the X server is left behind.
trap 'kill ${app_pid:-} 2>/dev/null || true; xvfb_session_stop' EXIT
xvfb_session_start 1280x1024

"$program" &
app_pid=$!

# Its windows are found by the program, not by their captions, which are in
# the user's language.
poll xvfb_window_shown '.*' --pid "$app_pid" || { echo "The main window did not appear." >&2; exit 1; }

# Give the window manager time to maximize it and the program time to
# paint and open its instructions window.
sleep 1.5
import -window root "$screenshot"
echo "$screenshot"

# Closing the main window ends the program; closing the instructions first
# does no harm.
for window in $(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null); do
    wmctrl -i -c "$window" 2>/dev/null || true
done
wait "$app_pid"
