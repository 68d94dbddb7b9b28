#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# installdeps_noroot.sh INSTALL_DEPS
# Asks the set-up step for packages that are not installed, as a user
# without root and with no sudo on PATH: it must name them, print the
# command to run as root and fail, without trying apt-get itself.
set -euo pipefail

script=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# Only what the step needs to find out what is missing; no sudo, and an
# apt-get that records being called.
mkdir "$work/bin"
for tool in dpkg-query grep id; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '#!/bin/sh\ntouch %s/apt-get-ran\n' "$work" >"$work/bin/apt-get"
chmod 755 "$work/bin/apt-get"

# A copy, because the clone may sit where the unprivileged user cannot read.
cp "$script" "$work/install-deps.sh"
run=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is needed to drop root"; exit 77; }
    chmod 777 "$work"
    chmod 644 "$work/install-deps.sh"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

status=0
"${run[@]}" env -i PATH="$work/bin" "$BASH" "$work/install-deps.sh" no-such-package-a no-such-package-b \
    >"$work/out" 2>&1 || status=$?
cat "$work/out"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
grep -qF "no-such-package-a no-such-package-b" "$work/out" || fail "the missing packages are not named"
grep -qE "^ +apt-get install .*no-such-package-a no-such-package-b$" "$work/out" \
    || fail "no apt-get install command to run as root"
grep -q "command not found" "$work/out" && fail "a command was not found"
[ -e "$work/apt-get-ran" ] && fail "apt-get ran without root"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
