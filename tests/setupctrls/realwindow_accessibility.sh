#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Runs the program on a private X server, whose session has its own
# session and accessibility buses, as on a desktop with a screen reader
# running, and has atspi_announce.py read and press the circles and jumpers
# through AT-SPI. Arguments: program, python with dbus and gi.
set -euo pipefail

program=$1
python=$2
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
xvfb_test_session 1280x1024

# Without a desktop setting that turns accessibility on, Qt is told so here.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$workdir/out.txt" 2>&1 &
app_pid=$!

"$python" "$(dirname "$0")/atspi_announce.py"
