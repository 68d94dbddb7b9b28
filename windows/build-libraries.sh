#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Builds Qt and libjpeg-turbo for Windows into the cache that libraries.sh
# names, unless they are already there. Qt takes about half an hour on two
# cores; it runs at the lowest priority so that the machine stays usable.
set -euo pipefail
. "$(dirname "$0")/libraries.sh"

jobs="${JOBS:-$(nproc)}"
scratch="$windows_cache/scratch"

# Unpacks the Debian source package of the given version into $scratch/$1.
fetch_source() {
    local package="$1" version="$2"
    rm -rf "$scratch/$package"
    mkdir -p "$scratch/download"
    (cd "$scratch/download" && apt-get source --download-only -qq "$package=$version")
    local dsc="$scratch/download/${package}_${version#*:}.dsc"
    dpkg-source --no-check -x "$dsc" "$scratch/$package" >/dev/null
}

build_jpeg() {
    [ -f "$jpeg_prefix/.complete" ] && return
    echo "Building libjpeg-turbo $jpeg_version for Windows into $jpeg_prefix"
    fetch_source libjpeg-turbo "$jpeg_version"
    rm -rf "$jpeg_prefix" "$scratch/libjpeg-turbo-build"
    cmake -S "$scratch/libjpeg-turbo" -B "$scratch/libjpeg-turbo-build" \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" "${jpeg_options[@]}" -Wno-dev >/dev/null
    nice -n 19 cmake --build "$scratch/libjpeg-turbo-build" -j "$jobs" >/dev/null
    cmake --install "$scratch/libjpeg-turbo-build" >/dev/null
    touch "$jpeg_prefix/.complete"
    rm -rf "$scratch/libjpeg-turbo" "$scratch/libjpeg-turbo-build"
}

build_qt() {
    [ -f "$qt_prefix/.complete" ] && return
    local started=$SECONDS
    local build="$scratch/qt6-base-build"
    # An interrupted build of the same prefix goes on where it stopped.
    if [ -f "$build/build.ninja" ] &&
        grep -qxF "CMAKE_INSTALL_PREFIX:PATH=$qt_prefix" "$build/CMakeCache.txt"; then
        echo "Going on with the interrupted build of Qt $qt_version for Windows in $build"
    else
        echo "Building Qt $qt_version for Windows into $qt_prefix (about 30 minutes)"
        fetch_source qt6-base "$qt_version"
        # Debian's source leaves out the tablet headers that the Windows
        # platform plugin includes; wine's development files carry the same
        # interface under the LGPL, and wintab.h here fills in what wine's
        # copy takes from wine's other headers.
        local wintab="$scratch/qt6-base/src/3rdparty/wintab"
        mkdir -p "$wintab"
        cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
        cp /usr/include/wine/wine/windows/wintab.h "$wintab/wine-wintab.h"
        cp "$windows_dir/wintab.h" "$wintab/wintab.h"
        rm -rf "$qt_prefix" "$build"
        cmake -S "$scratch/qt6-base" -B "$build" \
            -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
            -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}"
    fi
    nice -n 19 cmake --build "$build" -j "$jobs"
    cmake --install "$build" >/dev/null
    touch "$qt_prefix/.complete"
    rm -rf "$scratch/qt6-base" "$build"
    echo "Qt for Windows built in $(((SECONDS - started) / 60)) minutes ($(du -sh "$qt_prefix" | cut -f1))"
}

# One build at a time on the machine: another clone's make windows waits
# here, then finds the libraries ready.
mkdir -p "$windows_cache"
exec 9>"$windows_cache/.lock"
flock 9
build_jpeg
build_qt
