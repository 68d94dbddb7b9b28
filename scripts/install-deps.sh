#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages the project builds, runs and tests with.
# Quiet and quick when everything is already there.
set -euo pipefail

# Packages named on the command line replace the list (make fuzz adds clang).
packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # lupdate and lrelease for the program's translations, and Qt's own
    # translations of its standard buttons.
    qt6-l10n-tools qt6-translations-l10n
    libjpeg62-turbo-dev libxcb1-dev
    qt6-wayland
    xvfb xauth openbox xfwm4 metacity mutter kwin-x11 icewm dbus-daemon xdotool wmctrl x11-utils x11-xserver-utils imagemagick
    # The real-window tests ask the program where its controls are, as a
    # screen reader does.
    at-spi2-core python3-dbus
    # kwin draws no title bars without its usual decoration, only
    # recommended and so left out by --no-install-recommends.
    kwin-style-breeze
    weston
    desktop-file-utils appstream dpkg-dev lintian
)
if [ $# -gt 0 ]; then
    packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root, then run make again:" >&2
        echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
