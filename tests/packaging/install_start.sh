#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# install_start.sh CMAKE BUILD_DIR CONFIG COMMAND
# Installs the build into a scratch prefix, checks the files desktops look
# for, with their validators, and that they agree with one another, then
# starts the program the way its desktop entry says and ends it through its
# close box.
set -euo pipefail

cmake=$1
build=$2
config=$3
command=$4

source "$(dirname "$0")/../../scripts/xvfb-session.sh"
xvfb_english
xvfb_require_tools identify compare desktop-file-validate appstreamcli readelf
xvfb_require_manager openbox

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
(cd "$prefix" && find . -type f | sort)

program=$prefix/bin/$command
[ -x "$program" ] || { echo "FAIL: no bin/$command"; exit 1; }
# The build tree's library path must not survive installation.
if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "the installed program still looks for libraries in the build tree"
fi

shopt -s nullglob
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || { echo "FAIL: ${#entries[@]} desktop entries, expected one"; exit 1; }
entry=${entries[0]}
id=$(basename "$entry" .desktop)
[[ $id =~ ^[a-z][a-z0-9]*(\.[A-Za-z_][A-Za-z0-9_]*){2,}$ ]] || fail "'$id' is not a reverse-DNS id"

desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
key() { sed -n "s/^$1=//p" "$entry" | head -n1; }
[ "$(key Type)" = Application ] || fail "Type=$(key Type)"
[ "$(key Name)" = "QRV-PIN-40 Setup" ] || fail "Name=$(key Name)"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon), expected the id $id"
exec_line=$(key Exec)
[ "${exec_line%% *}" = "$command" ] || fail "Exec=$exec_line does not start $command"

# Each size is drawn at that size: shaded, with smooth edges, and not the
# 32 x 32 icon's dots as blocks. Its corners are clear, so that the icon
# sits on any background.
for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
    dimensions=$(identify -format '%m %wx%h' "$png")
    [ "$dimensions" = "PNG ${size}x${size}" ] || fail "${size}x${size} icon is $dimensions"
    corner=$(convert "$png" -format '%[fx:p{0,0}.a]' info:)
    [ "$corner" = 0 ] || fail "${size}x${size} icon's corner is not transparent"
    if (( size >= 64 )); then
        colours=$(identify -format '%k' "$png")
        (( colours > 256 )) || fail "${size}x${size} icon has only $colours colours"
        convert "$png" -sample 32x32 -sample "${size}x${size}" "$work/blocks.png"
        differing=$(compare -metric AE "$png" "$work/blocks.png" null: 2>&1 || true)
        (( differing > size * size / 10 )) || fail "${size}x${size} icon is 32 x 32 blocks"
    fi
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ ! -f "$metainfo" ]; then
    fail "no AppStream metadata for $id"
else
    grep -qF "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "metadata does not launch $id.desktop"
    grep -qF "<binary>$command</binary>" "$metainfo" || fail "metadata does not provide $command"
    appstreamcli validate --pedantic --no-net --no-color "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
fi

xvfb_session_start 1280x1024
trap 'xvfb_session_stop; rm -rf "$work"' EXIT

# Started by name through PATH, as a desktop does.
PATH="$prefix/bin:$PATH" $exec_line &
app_pid=$!

stop() { kill "$app_pid" 2>/dev/null || true; echo "FAIL: $*"; exit 1; }

# Other programs may have windows captioned Setup on this display too.
window=$(xvfb_wait_window Setup --all --pid "$app_pid") || stop "the installed program shows no window captioned Setup"

poll xvfb_window_managed "$window" || stop "the window manager on $DISPLAY did not take the window over"

# Docks match the window to the entry by its class.
wm_class=$(key StartupWMClass)
if [ -n "$wm_class" ]; then
    xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" \
        || fail "window class $(xprop -id "$window" WM_CLASS) does not match StartupWMClass=$wm_class"
fi

wmctrl -i -c "$window"
poll process_ended "$app_pid" || stop "the program did not end when its window was closed"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
