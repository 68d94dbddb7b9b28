#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# install-check.sh WINEPREFIX INSTALLER
# The installer under wine, as a user meets it, on a private X server:
# - installs silently (/S); checks the folder, the Start-menu entries and
#   the uninstall entry (size and icon included); starts the program from
#   its Start-menu entry;
# - with the program running, neither a silent install nor a silent
#   uninstall changes anything, and each stops with exit code 2;
# - installs again, driven from the keyboard: every page's caption is the
#   product's name alone; another Start-menu folder is chosen; the
#   installer waits for the running program to be closed and goes on with
#   Retry; the Finish page's Run starts the program;
# - a silent upgrade keeps the chosen Start-menu folder;
# - a folder that cannot be written to gets a message on the folder page
#   and, silently, exit code 2, with nothing installed there;
# - uninstalls silently and checks that nothing of it is left.
set -euo pipefail
prefix=$1
installer=$2
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-session.sh"
run() { "$here/wine-run.sh" "$prefix" "" "$@"; }

product="QRV-PIN-40 Setup"
folder="$prefix/drive_c/Program Files/$product"
programs="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
product_key="HKLM\\Software\\$product"
# A folder that cannot be written to, even by root: one that may not
# change (chattr +i). NSIS itself turns down a /D= folder with a file in
# its way, and the folder page one on a drive without free space. /D=
# takes its folder unquoted, so it has no blanks.
readonly_folder=$workdir/readonly
mkdir "$readonly_folder"
chattr +i "$readonly_folder" ||
    xvfb_fail "cannot make a folder that may not change here (chattr +i on $(df --output=fstype "$workdir" | tail -n1))"
trap 'chattr -i "$readonly_folder"; end_wine; kill ${app_pid:-} 2>/dev/null || true; xvfb_session_stop; rm -rf "$workdir"' EXIT
unwritable="Z:${readonly_folder//\//\\}\\QRV"

registry_value() { # KEY NAME
    run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# The uninstaller, in place (_?=), so that its exit code is its own: the
# parameter must come last and unquoted, which only a batch file gives it.
uninstall_in_place() {
    printf '@"C:\\Program Files\\%s\\Uninstall.exe" /S _?=C:\\Program Files\\%s\r\n@exit /b %%ERRORLEVEL%%\r\n' \
        "$product" "$product" >"$prefix/drive_c/uninstall-in-place.bat"
    run cmd /c 'C:\uninstall-in-place.bat'
}
installed_state() {
    (cd "$folder" && find . -type f -printf '%p %s %T@\n' | sort) 2>/dev/null
    run reg query "$product_key" 2>/dev/null | tr -d '\r'
}
start_from_menu() { # START_MENU_FOLDER
    run start /wait "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$1\\$product.lnk" \
        >"$workdir/out.txt" 2>&1 &
    app_pid=$!
    main=$(poll xvfb_window_titled Setup) || xvfb_fail "the installed program showed no window captioned Setup"
}
program_gone() { ! xvfb_window_shown Setup; }
close_program() {
    wmctrl -i -c "$main"
    poll program_gone || xvfb_fail "the installed program did not end from its close box"
    poll process_ended "$app_pid" || xvfb_fail "the installed program did not end from its close box"
}
expect_exit() { # CODE WHAT COMMAND...
    local code=$1 what=$2 status=0
    shift 2
    "$@" || status=$?
    [ "$status" -eq "$code" ] || xvfb_fail "$what: exit code $status, not $code"
}

# The installer's windows: its pages share one, captioned by the product's
# name (a page may add a blank); a message box is a second one.
installer_windows() { xdotool search --onlyvisible --name "^$product *\$" 2>/dev/null; }
installer_window_count() { [ "$(installer_windows | wc -l)" -eq "$1" ]; }
# The message box standing over the installer's window.
the_message() { installer_windows | grep -vx "$setup" | grep -m1 .; }
# The whole screen: import can wait for ever on one of wine's windows.
shot() { timeout 10 import -window root png:- 2>/dev/null | md5sum; }
# Presses KEY in WINDOW and waits until the window shows something else:
# the next page.
press() { # WINDOW KEY
    local before
    before=$(shot "$1")
    xdotool windowactivate --sync "$1" key "$2"
    changed() { [ "$(shot "$1")" != "$before" ]; }
    poll changed "$1" || xvfb_fail "pressing $2 changed nothing in the installer"
}
captions_right() {
    local id
    for id in $(xdotool search --onlyvisible --name "Setup Setup" 2>/dev/null); do
        xvfb_fail "a window is captioned \"$(xdotool getwindowname "$id")\""
    done
}
# Starts the installer with ARGUMENTS and steps from its welcome page
# through the licence to the folder page.
start_interactive() { # [ARGUMENTS...]
    run "$installer" "$@" >/dev/null 2>&1 &
    setup_pid=$!
    setup=$(poll installer_windows) || xvfb_fail "the installer showed no window captioned $product"
    setup=$(echo "$setup" | head -n1)
    captions_right
    press "$setup" Return # Welcome: Next
    captions_right
    press "$setup" Return # Licence: I Agree
    captions_right
}

# What an earlier, interrupted check may have left in the prefix.
run reg delete "$key" /f >/dev/null 2>&1 || true
run reg delete "$product_key" /f >/dev/null 2>&1 || true
rm -rf "$folder" "$programs/$product" "$programs/QRV Tools"

# 1. Silent install.
started=$SECONDS
run "$installer" /S || xvfb_fail "the installer failed"
echo "installed silently in $((SECONDS - started)) s"
for file in Settings.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll translations/qtbase_de.qm LICENSE.txt; do
    [ -f "$folder/$file" ] || xvfb_fail "$file was not installed"
done
[ -f "$programs/$product/$product.lnk" ] || xvfb_fail "no Start-menu entry"
[ -f "$programs/$product/Uninstall $product.lnk" ] || xvfb_fail "no Start-menu entry for the uninstaller"
[ -n "$(registry_value "$key" UninstallString)" ] || xvfb_fail "no uninstall entry in the registry"
size=$(registry_value "$key" EstimatedSize)
kib=$(du -sk "$folder" | cut -f1)
# In KiB; the files' sizes summed, so a little under what du counts.
[ -n "$size" ] && [ $((size)) -gt $((kib / 2)) ] && [ $((size)) -le "$kib" ] ||
    xvfb_fail "the uninstall entry's EstimatedSize is \"$size\" for $kib KiB installed"
[ "$(registry_value "$key" DisplayIcon)" = "C:\\Program Files\\$product\\Settings.exe,0" ] ||
    xvfb_fail "the uninstall entry's DisplayIcon is \"$(registry_value "$key" DisplayIcon)\""
echo "installed: $((size)) KiB"

# 2. Started as a user would, from the Start menu; start /wait returns
# when the program has ended. While it runs, nothing is replaced or
# removed.
start_from_menu "$product"
echo "the installed program started"
before=$(installed_state)
expect_exit 2 "a silent install over the running program" run "$installer" /S
expect_exit 2 "a silent uninstall of the running program" uninstall_in_place
[ "$(installed_state)" = "$before" ] || xvfb_fail "the installed files or entries changed while the program ran"
echo "with the program running, install and uninstall changed nothing"

# 3. Again, from the keyboard, into another Start-menu folder; the
# program still runs when Install is pressed.
start_interactive
press "$setup" Return # Folder: Next
captions_right
# The folder's name is selected as the page opens.
xdotool windowactivate --sync "$setup" type --delay 20 "QRV Tools"
xdotool windowactivate --sync "$setup" key Return # Install
poll installer_window_count 2 || xvfb_fail "no message that the program is running"
captions_right
close_program
message=$(poll the_message) || xvfb_fail "no message box over the installer"
xdotool windowactivate --sync "$message" key Return # Retry
finished() { [ "$(registry_value "$product_key" "Start Menu Folder")" = "QRV Tools" ]; }
poll finished || xvfb_fail "the install did not go on after Retry"
captions_right
# The Finish page, its Run box ticked.
poll installer_window_count 1 || xvfb_fail "the message stayed"
press "$setup" Return
poll process_ended "$setup_pid" || xvfb_fail "the installer did not end from its Finish page"
main=$(poll xvfb_window_titled Setup) || xvfb_fail "the Finish page's Run started no program"
app_pid=""
wmctrl -i -c "$main"
poll program_gone || xvfb_fail "the program started from the Finish page did not end from its close box"
[ -f "$programs/QRV Tools/$product.lnk" ] || xvfb_fail "no Start-menu entry in the folder chosen"
[ ! -e "$programs/$product" ] || xvfb_fail "the earlier Start-menu folder is still there"
echo "installed from the keyboard into the Start-menu folder QRV Tools, after closing the program"

# 4. A silent upgrade keeps the folder chosen.
run "$installer" /S || xvfb_fail "the silent upgrade failed"
[ -f "$programs/QRV Tools/$product.lnk" ] && [ ! -e "$programs/$product" ] ||
    xvfb_fail "the silent upgrade did not keep the Start-menu folder"

# 5. A folder that cannot be written to: a message on the folder page,
# which stays; silently, exit code 2; nothing installed either way.
start_interactive "/D=$unwritable"
xdotool windowactivate --sync "$setup" key Return # Folder: Next
poll installer_window_count 2 || xvfb_fail "no message for a folder that cannot be written to"
message=$(poll the_message) || xvfb_fail "no message box over the installer"
xdotool windowactivate --sync "$message" key Return
poll installer_window_count 1 || xvfb_fail "the message stayed"
xdotool windowactivate --sync "$setup" key Escape # Cancel; then Yes
poll installer_window_count 2 || xvfb_fail "Cancel did not ask to be sure"
message=$(poll the_message) || xvfb_fail "no message box over the installer"
xdotool windowactivate --sync "$message" key Return
poll process_ended "$setup_pid" || xvfb_fail "the installer did not end when cancelled"
expect_exit 2 "a silent install into a folder that cannot be written to" run "$installer" /S "/D=$unwritable"
[ "$(registry_value "$product_key" InstallDir)" = "C:\\Program Files\\$product" ] ||
    xvfb_fail "the install folder on record changed to $(registry_value "$product_key" InstallDir)"
echo "a folder that cannot be written to: a message, and nothing installed"

# 6. Silent uninstall.
run "C:\\Program Files\\$product\\Uninstall.exe" /S || xvfb_fail "the uninstaller failed"
# The uninstaller runs from a copy of itself in the temporary folder and
# returns before that copy has finished.
removed() { [ ! -e "$folder" ] && [ ! -e "$programs/QRV Tools" ] && [ ! -e "$programs/$product" ]; }
poll removed || xvfb_fail "the uninstaller left $(ls "$folder" "$programs/QRV Tools" 2>/dev/null | tr '\n' ' ')"
if run reg query "$key" >/dev/null 2>&1; then
    xvfb_fail "the uninstall entry is still in the registry"
fi
echo "PASS"
