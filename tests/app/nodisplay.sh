#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Started with a display that no server answers, the program ends at once
# with status 1 and one line on standard error that names the display, and
# neither aborts nor leaves a core file.
set -uo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited 2>/dev/null || true

# A display number far above any that a test session takes.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4999 "$program" >out.txt 2>err.txt
status=$?
fail() { echo "FAIL: $*"; cat err.txt; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status"
[ "$(wc -l <err.txt)" -eq 1 ] || fail "not one line on standard error"
grep -q '":4999"' err.txt || fail "the display is not named"
[ ! -s out.txt ] || fail "output on standard output"
ls core* >/dev/null 2>&1 && fail "a core file"
cat err.txt
echo "PASS"
