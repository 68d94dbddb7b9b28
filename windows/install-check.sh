#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# install-check.sh WINEPREFIX INSTALLER
# Installs the program silently under wine (/S), checks the folder, the
# Start-menu entries and the uninstall entry, starts the installed program
# from its Start-menu entry on a private X server and closes it, then
# uninstalls silently and checks that nothing of it is left.
set -euo pipefail
prefix=$1
installer=$2
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-session.sh"
run() { "$here/wine-run.sh" "$prefix" "" "$@"; }

folder="$prefix/drive_c/Program Files/QRV-PIN-40 Setup"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/QRV-PIN-40 Setup"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QRV-PIN-40 Setup'

started=$SECONDS
run "$installer" /S || xvfb_fail "the installer failed"
echo "installed silently in $((SECONDS - started)) s"
for file in Settings.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll LICENSE.txt; do
    [ -f "$folder/$file" ] || xvfb_fail "$file was not installed"
done
[ -f "$menu/QRV-PIN-40 Setup.lnk" ] || xvfb_fail "no Start-menu entry"
[ -f "$menu/Uninstall QRV-PIN-40 Setup.lnk" ] || xvfb_fail "no Start-menu entry for the uninstaller"
run reg query "$key" /v UninstallString >/dev/null 2>&1 || xvfb_fail "no uninstall entry in the registry"

# Started as a user would, from the Start menu; start /wait returns when
# the program has ended.
run start /wait 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\QRV-PIN-40 Setup\QRV-PIN-40 Setup.lnk' \
    >"$workdir/out.txt" 2>&1 &
app_pid=$!
main=$(poll xvfb_window_titled Setup) || xvfb_fail "the installed program showed no window captioned Setup"
echo "the installed program started"
wmctrl -i -c "$main"
poll process_ended "$app_pid" || xvfb_fail "the installed program did not end from its close box"

run 'C:\Program Files\QRV-PIN-40 Setup\Uninstall.exe' /S || xvfb_fail "the uninstaller failed"
# The uninstaller runs from a copy of itself in the temporary folder and
# returns before that copy has finished.
removed() { [ ! -e "$folder" ] && [ ! -e "$menu" ]; }
poll removed || xvfb_fail "the uninstaller left $(ls "$folder" "$menu" 2>/dev/null | tr '\n' ' ')"
if run reg query "$key" >/dev/null 2>&1; then
    xvfb_fail "the uninstall entry is still in the registry"
fi
echo "PASS"
