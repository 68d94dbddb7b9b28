# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Sourced, not run: where the Windows builds of Qt and libjpeg-turbo live.
# They are built from the Debian source packages of the versions installed
# for Linux (Qt's build uses the Linux Qt's moc, rcc and uic, which must be
# of the same version) into a cache outside the clone, in folders named by
# version and by a hash of everything that shapes the build, so that every
# clone on the machine shares them and a change of options builds anew.
# Nothing here installs or builds anything.

windows_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
windows_cache="${XDG_CACHE_HOME:-$HOME/.cache}/qrv-pin-40-setup/windows"
windows_triple=x86_64-w64-mingw32
windows_toolchain="$windows_dir/mingw-w64-x86_64.cmake"

# The version of the source package that an installed package was built from.
source_version() {
    dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || echo none
}

# Base, Gui, Widgets and Test, shared, with the Windows and offscreen
# platform plugins; everything else off. Direct2D stays on: without it
# 6.4 leaves the DirectWrite font engine unresolved at link time. Shared
# rather than static: a static Qt links its own libjpeg ahead of
# libjpeg-turbo and every decode then fails.
qt_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_pkg_config=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_direct2d=ON
)

# The library only, static and without SIMD (which would need nasm for
# Windows objects); the program calls the JPEG 6.2 interface as on Linux.
jpeg_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
)

qt_version="$(source_version qt6-base-dev)"
jpeg_version="$(source_version libjpeg62-turbo-dev)"
mingw_version="$(source_version g++-mingw-w64-x86-64-posix)"

build_key() {
    printf '%s\n' "$mingw_version" "$@" | cat - "$windows_toolchain" | sha256sum | cut -c1-12
}

qt_prefix="$windows_cache/qt-${qt_version#*:}-$(build_key "${qt_options[@]}")"
jpeg_prefix="$windows_cache/libjpeg-turbo-${jpeg_version#*:}-$(build_key "${jpeg_options[@]}")"

# A prefix counts once its build finished installing; an interrupted
# build leaves no stamp and is done again.
qt_ready() {
    [ -f "$qt_prefix/.complete" ]
}

# The compiler's own run-time libraries, which every program and Qt library
# of the build needs beside it.
runtime_dlls() {
    local dll
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        "$windows_triple-g++-posix" -print-file-name="$dll"
    done
}
