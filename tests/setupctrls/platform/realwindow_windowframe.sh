#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Runs the window-frame test that needs a real X server, on a private one
# whose manager manages nothing: the test takes the manager's part.
set -euo pipefail

program=$1
export XVFB_SILENT_MANAGER=$2
source "$(dirname "$0")/../../../scripts/xvfb-session.sh"
xvfb_test_session 640x480 silent
"$program"
