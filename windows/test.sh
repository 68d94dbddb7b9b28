#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# make test-windows: the Windows build of BUILD_DIR (made by windows/build.sh)
# under wine. The Qt Tests on the offscreen platform and the driver
# binding against its stand-in DLLs, through ctest; the program on a
# private X server (windows/realwindow.sh); the tests of placement by the
# frame on Qt's Windows platform (windows/nativeplatform.sh); the
# installer, silently.
set -euo pipefail
cd "$(dirname "$0")/.."
. windows/libraries.sh
build_dir=$(realpath -m "${1:-build-windows}")
jobs=${JOBS:-$(nproc)}
prefix=$build_dir/wineprefix
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
name=qrv-pin-40-setup-$version-windows-x64

# The suite never needs a display; without one wine opens no windows on
# the developer's desktop.
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all
end_wine() {
    WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
    WINEPREFIX=$prefix wineserver --wait 2>/dev/null || true
}
# The prefix is made once, before ctest starts many programs in it at the
# same moment; one server for the whole run saves starting one per test.
started=$SECONDS
# Making a new prefix ends with a complaint about the 32-bit half that a
# 64-bit-only wine does not have, and may end with a failing status; the
# registry files, written once wine's server has ended, show whether the
# prefix is there.
WINEPREFIX=$prefix wineboot --init >/dev/null 2>&1 || true
WINEPREFIX=$prefix wineserver --wait
[ -f "$prefix/system.reg" ] || { echo "wine could not make its prefix in $prefix" >&2; exit 1; }
# Fonts as a Windows user has them: in the prefix's Fonts folder, where
# Windows keeps them. wine looks for its own fonts (fonts-wine) in a
# folder beside its build tree, not where Debian installs them.
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
WINEPREFIX=$prefix wineserver --persistent=120
trap end_wine EXIT
# The first Windows programs in a prefix start wine's own services, its
# desktop and its font cache, which can hold them for many seconds: a
# trivial program that opens a window and draws text, run to completion,
# takes that on, so that no test pays for being first.
"$windows_triple-gcc" -O2 -o "$build_dir/warmup.exe" windows/warmup.c -lgdi32 -luser32
windows/wine-run.sh "$prefix" "" "$build_dir/warmup.exe" ||
    { echo "wine could not run a trivial program in $prefix" >&2; exit 1; }
echo "wine prefix ready in $((SECONDS - started)) s"

started=$SECONDS
(cd "$build_dir" && ctest --output-on-failure -j "$jobs")
echo "test suite under wine: $((SECONDS - started)) s"

started=$SECONDS
bash windows/realwindow.sh "$prefix" "$build_dir/$name/Settings.exe" "$build_dir/screenshot-wine.png"
echo "real-window check under wine: $((SECONDS - started)) s"

started=$SECONDS
bash windows/nativeplatform.sh "$prefix" "$build_dir" "$qt_prefix/bin:$(runtime_dlls | xargs -n1 dirname | sort -u | paste -sd:)"
echo "frame placement on the Windows platform: $((SECONDS - started)) s"

started=$SECONDS
bash windows/install-check.sh "$prefix" "$build_dir/$name-setup.exe"
echo "installer check under wine: $((SECONDS - started)) s"
