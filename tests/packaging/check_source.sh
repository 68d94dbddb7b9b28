#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# check_source.sh SOURCE_DIR METAINFO
# Builds the Debian source package from the files git knows in SOURCE_DIR
# (tracked, and new ones not ignored, as make package does), checks it
# with lintian, and checks that the changelog's newest entry names the
# release that the build describes in its AppStream metadata. The binary
# package is built and checked by make package, which compiles everything
# again in Debian's way and is too slow for the suite.
set -euo pipefail

source=$1
metainfo=$2

for tool in dpkg-source dpkg-parsechangelog lintian git; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed, so the source package is not checked (make deps installs it)."
        exit 77
    fi
done
# Inside a package build the tree is an unpacked source package, not a
# clone, though it may lie in one (make package builds in build-package/).
top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null || true)
if [ "$top" != "$(cd "$source" && pwd -P)" ]; then
    echo "SKIP: $source is not the top of a git clone, whose files the source package is made of."
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

package=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
bash "$source/scripts/export-source.sh" "$source" "$work/$package-$version"
if ! (cd "$work" && dpkg-source -b "$package-$version") >"$work/dpkg-source.log" 2>&1; then
    cat "$work/dpkg-source.log"
    echo "FAIL: dpkg-source -b"
    exit 1
fi
cat "$work/dpkg-source.log"
dsc=$work/${package}_$version.dsc
[ -f "$dsc" ] || { ls "$work"; echo "FAIL: no ${package}_$version.dsc"; exit 1; }
grep -qx 'Format: 3.0 (native)' "$dsc" || fail "the source format is $(grep '^Format:' "$dsc")"

# The tarball holds the sources and nothing a build leaves behind.
tar -tf "$work/${package}_$version.tar.xz" >"$work/files"
for wanted in debian/control debian/rules debian/copyright CMakeLists.txt LICENSE; do
    grep -qx "$package-$version/$wanted" "$work/files" || fail "$wanted is not in the source package"
done
if grep -E "^$package-$version/(build[^/]*|obj-[^/]*|\.git)/" "$work/files" | head -n3 | grep .; then
    fail "build output or git data in the source package"
fi

# The release the program and its metadata name is the one being packaged.
date=$(date -u -d "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Date)" +%F)
grep -qF "<release version=\"$version\" date=\"$date\">" "$metainfo" \
    || fail "the AppStream metadata has no release $version of $date, which debian/changelog's newest entry names"

bash "$source/scripts/lintian-clean.sh" "$dsc" || fail "lintian on the source package"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
