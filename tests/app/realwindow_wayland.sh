#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The program on a Wayland session: with only a compositor it starts on
# Wayland, draws its main window and opens the instructions window; with
# an X server beside the compositor, as on Wayland desktops that run one,
# it opens its window on X11. The compositor is weston's headless one; the
# Wayland requests are read from the client library's debug output.
set -euo pipefail

program=$1
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
xvfb_english
xvfb_require_tools
# The set-up step installs weston with the X server's tools.
if ! command -v weston >/dev/null 2>&1; then
    echo "FAIL: weston is not installed (make deps installs it)"
    exit 1
fi
workdir=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill ${app_pid:-} ${weston_pid:-} 2>/dev/null || true; xvfb_session_stop; rm -rf "$workdir" "$runtime"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

socket="setup-test-$$"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$workdir/weston.txt" 2>&1 &
weston_pid=$!
poll test -S "$runtime/$socket" || fail "weston did not start"

# Requests of the client, in order; a toplevel titled T whose surface then
# gets a buffer attached and committed has been drawn.
drawn() { # file title
    awk -v title="set_title(\"$2\")" '
        index($0, title) { found = 1 }
        found && /wl_surface@[0-9]+\.attach\(wl_buffer/ { attached = 1 }
        attached && /wl_surface@[0-9]+\.commit\(\)/ { exit 0 }
        END { exit !(attached) }' "$1"
}

# Only the compositor.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
    "$program" >"$workdir/out.txt" 2>"$workdir/wayland.txt" &
app_pid=$!
poll drawn "$workdir/wayland.txt" "Setup" || fail "no main window drawn on Wayland"
poll drawn "$workdir/wayland.txt" "Instructions for Settings utility" \
    || fail "no instructions window on Wayland"
kill -0 "$app_pid" || fail "the program ended on Wayland"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "Wayland only: main window and instructions window drawn"

# An X server as well: X11 comes first.
xvfb_session_start 1024x768
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
    "$program" >"$workdir/out.txt" 2>"$workdir/both.txt" &
app_pid=$!
poll xvfb_window_shown Setup || fail "no main window on X11 with both displays there"
! grep -q 'wl_display' "$workdir/both.txt" || fail "the program spoke Wayland with an X server there"
echo "X server and compositor: main window on X11"
echo "PASS"
