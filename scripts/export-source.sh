#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# export-source.sh CLONE DESTINATION
# Copies the files a source package is made of into DESTINATION: those git
# tracks in CLONE, as they are in the working tree, and new ones that git
# does not ignore; never build folders or git's own data. Their modes are
# the ones git records (644, or 755 for programs), whatever the umask.
set -euo pipefail

clone=$1
destination=$2

rm -rf "$destination"
mkdir -p "$destination"
# A tracked file deleted in the working tree is left out, as it would be
# from the next commit.
git -C "$clone" ls-files -z --cached --others --exclude-standard \
    | (cd "$clone" && while IFS= read -r -d '' file; do
        [ -e "$file" ] && printf '%s\0' "$file"
    done) \
    | tar -C "$clone" --null -T - -cf - | tar -C "$destination" -xf -
# Git keeps only whether a file is executable; the other mode bits come
# from the umask of whoever cloned or copied, and would make one source
# package differ from another.
chmod -R u=rwX,go=rX "$destination"
