#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# make windows: the program and its tests for 64-bit Windows, cross-built
# with MinGW-w64 in BUILD_DIR; then the program's folder, a zip of it and
# an NSIS installer beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath -m "${1:-build-windows}")
jobs=${JOBS:-$(nproc)}

bash windows/install-deps.sh
bash windows/build-libraries.sh
. windows/libraries.sh

started=$SECONDS
# Qt's own toolchain file finds the Windows Qt and the Linux one's tools,
# then hands over to the MinGW one. The tests run under wine.
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows_toolchain" \
    -DJPEG_INCLUDE_DIR="$jpeg_prefix/include" \
    -DJPEG_LIBRARY="$jpeg_prefix/lib/libjpeg.a" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/windows/wine-run.sh;$build_dir/wineprefix;$qt_prefix/bin:$(runtime_dlls | xargs -n1 dirname | sort -u | paste -sd:)"
cmake --build "$build_dir" -j "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
running_mutex=$(sed -n 's/^SETUP_RUNNING_MUTEX:INTERNAL=//p' "$build_dir/CMakeCache.txt")
name=qrv-pin-40-setup-$version-windows-x64
folder=$build_dir/$name
rm -rf "$folder" "$build_dir/$name.zip" "$build_dir/$name-setup.exe"
mkdir -p "$folder/platforms" "$folder/styles"
# On Windows qt_standard_project_setup puts every program at the top of
# the build folder.
cp "$build_dir/Settings.exe" "$folder/"
cp "$qt_prefix"/bin/Qt6{Core,Gui,Widgets}.dll "$folder/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
runtime_dlls | xargs -I{} cp {} "$folder/"
# Qt's own translations of its standard buttons, in each language the
# program has a translation for; the program looks for them in a folder
# beside it. The Windows Qt is built without them, and the files are the
# same on every platform: these are the Linux Qt's, of the same version.
mkdir -p "$folder/translations"
for ts in resources/translations/setup_*.ts; do
    language=$(basename "$ts" .ts)
    cp "/usr/share/qt6/translations/qtbase_${language#setup_}.qm" "$folder/translations/"
done
"$windows_triple-strip" --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll
# Windows's own editors expect CR LF line ends.
sed 's/$/\r/' LICENSE >"$folder/LICENSE.txt"

(cd "$build_dir" && rm -f "$name.zip" && zip -qr9 "$name.zip" "$name")

# The uninstaller removes exactly the files that were installed, and the
# folders only if that leaves them empty: never a folder the user chose
# with more in it.
{
    echo "!macro RemoveInstalledFiles"
    (cd "$folder" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
        echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$folder" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r sub; do
        echo "  RMDir \"\$INSTDIR\\${sub//\//\\}\""
    done
    echo "!macroend"
} >"$build_dir/installed-files.nsh"
makensis -V2 -NOCD \
    -DVERSION="$version" \
    -DSOURCE="$folder" \
    -DFILES="$build_dir/installed-files.nsh" \
    -DICON="$PWD/resources/setup.ico" \
    -DLICENSE="$folder/LICENSE.txt" \
    -DRUNNING_MUTEX="$running_mutex" \
    -DOUTFILE="$build_dir/$name-setup.exe" \
    windows/setup.nsi

echo "Built in $((SECONDS - started)) s:"
echo "  $folder/ ($(du -sh "$folder" | cut -f1))"
echo "  $build_dir/$name.zip ($(du -h "$build_dir/$name.zip" | cut -f1))"
echo "  $build_dir/$name-setup.exe ($(du -h "$build_dir/$name-setup.exe" | cut -f1))"
