#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# nativeplatform.sh WINEPREFIX BUILD_DIR DLL_FOLDERS
# The Qt Tests that depend on the platform's own windows and fonts, once
# more on Qt's Windows platform instead of the offscreen one. There the
# frame is the platform's, known only once a window has its native window,
# and a window placed before that goes by its client area alone; and the
# fonts are the ones Windows programs see under wine.
set -euo pipefail
prefix=$1
build_dir=$2
dll_folders=$3
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-session.sh"

run_test() { # PROGRAM FUNCTION
    echo "$1 $2 on the Windows platform"
    "$here/wine-run.sh" "$prefix" "$dll_folders" "$build_dir/$1.exe" "$2" ||
        xvfb_fail "$1 $2 failed on the Windows platform"
}
run_test tst_supportwindows helpFormCentredOverMainForm
# The fonts as the platform finds them: wine's own (fonts-wine), with
# Verdana missing as on a Windows without it.
run_test tst_tsetupsupporter titleDrawnBold
run_test tst_supportwindows firstLinesInTheTextBox
echo "PASS"
