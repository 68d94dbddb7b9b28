#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# check_package.sh CPACK BUILD_DIR CONFIG PACKAGE
# Builds the Debian package from the build tree and checks it the way
# Debian's own tools would: the desktop entry and AppStream metadata with
# their validators, the package with lintian, pedantic notes included. Any
# hint fails the test; one that is acceptable belongs in
# packaging/lintian-overrides with the reason, which lintian then prints.
set -euo pipefail

cpack=$1
build=$2
config=$3
package=$4

for tool in lintian desktop-file-validate appstreamcli dpkg-deb; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed, so the package is not checked (make deps installs it)."
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cpack" -G DEB -C "$config" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { ls -R "$work/out"; echo "FAIL: ${#debs[@]} packages, expected one"; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
expected=${package}_${version}_$(dpkg --print-architecture).deb
[ "$(basename "$deb")" = "$expected" ] || fail "package file $(basename "$deb"), expected $expected"

dpkg-deb -x "$deb" "$work/root"
entries=("$work"/root/usr/share/applications/*.desktop)
metainfos=("$work"/root/usr/share/metainfo/*.metainfo.xml)
[ ${#entries[@]} -eq 1 ] || fail "${#entries[@]} desktop entries, expected one"
[ ${#metainfos[@]} -eq 1 ] || fail "${#metainfos[@]} AppStream files, expected one"
for entry in "${entries[@]}"; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
done
for metainfo in "${metainfos[@]}"; do
    appstreamcli validate --pedantic --no-net --no-color "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
    grep -qF "<release version=\"${version%-*}\"" "$metainfo" || fail "AppStream metadata has no release ${version%-*}"
done
changelog=$work/root/usr/share/doc/$package/changelog.Debian.gz
if [ -f "$changelog" ]; then
    newest=$(zcat "$changelog" | head -n1)
    [[ $newest == "$package ($version) "* ]] || fail "the changelog's newest entry is '$newest', not $version"
fi

# Overridden hints are shown with their reasons (N:) and then ignored.
status=0
lintian -I --pedantic --show-overrides --no-cfg --color never "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
while read -r kind _ tag _; do
    case $kind in
    E: | W: | I: | P:) fail "lintian $kind $tag" ;;
    esac
done <"$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
