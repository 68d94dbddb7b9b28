#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# package.sh OUTPUT JOBS
# Builds the Debian source and binary packages into OUTPUT with
# dpkg-buildpackage from a copy of the clone's files, runs the suite as
# part of the build, and checks the result with lintian. Then builds them
# once more in another folder, later, in another time zone and with another
# umask, and fails unless every file of the two builds is byte for byte the
# same. The second build skips the tests, which leave nothing in a package.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=$2

package=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)

# build FOLDER: the packages land in FOLDER, which is emptied first.
build() {
    local folder=$1
    rm -rf "$folder"
    bash "$top/scripts/export-source.sh" "$top" "$folder/$package-$version"
    (cd "$folder/$package-$version" && dpkg-buildpackage -us -uc --jobs-try="$jobs")
}

build "$out"
bash "$top/scripts/lintian-clean.sh" "$out/${package}_${version}_$arch.changes"

echo "Building again to check that the build is reproducible"
second=$out/second-build
(
    umask 0002
    export TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck"
    build "$second"
)
differing=0
for file in "$out"/*.deb "$out"/*.dsc "$out"/*.tar.xz; do
    if ! cmp "$file" "$second/$(basename "$file")"; then
        differing=$((differing + 1))
        command -v diffoscope >/dev/null && diffoscope "$file" "$second/$(basename "$file")" || true
    fi
done
if [ "$differing" -gt 0 ]; then
    echo "FAIL: $differing files differ between the two builds (diffoscope shows how, where installed)"
    exit 1
fi
echo "Reproducible: the second build's packages are the same, byte for byte"
echo "Packages in $out:"
(cd "$out" && ls -1 ./*.changes ./*.dsc ./*.tar.xz ./*.deb)
