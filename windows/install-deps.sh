#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# The Debian packages that the Windows build and its tests need on top of
# the Linux ones, and a deb-src entry so that Qt and libjpeg-turbo can be
# built for Windows from Debian's own sources. Only make windows and make
# test-windows call it.
set -euo pipefail
here="$(dirname "$0")"

bash "$here/../scripts/install-deps.sh"
bash "$here/../scripts/install-deps.sh" \
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev \
    libwine-dev wine wine64 nsis zip unzip fonts-wine

# apt-get source needs a deb-src line for the suite the binaries come from.
if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources'; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Adding the Debian source archive to apt's sources (deb-src)"
    . /etc/os-release
    "${sudo[@]}" tee /etc/apt/sources.list.d/setup-windows-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME} ${VERSION_CODENAME}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
fi
