#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Every translation is complete and in step with the texts in the code:
# lupdate, run as the update_translations target runs it, changes nothing
# in it (no text of the code is new to it, none of its entries is gone
# from the code), and lrelease finds no entry untranslated or unfinished.
# Usage: translations.sh LUPDATE LRELEASE LUPDATE-ARGUMENTS... -- TS-FILES...
set -euo pipefail
lupdate=$1
lrelease=$2
shift 2
arguments=()
while [ "$1" != "--" ]; do
    arguments+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent "${arguments[@]}" -ts "$work/$name" >/dev/null
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name is not in step with the code (cmake --build BUILD --target update_translations):"
        diff -u "$ts" "$work/$name" | sed -n '3,60p'
        status=1
    fi
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
    if ! grep -q ' and 0 unfinished)' <<<"$report" || grep -q 'Ignored' <<<"$report"; then
        echo "$name has entries left to translate:"
        echo "$report"
        grep -n -B2 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts" || true
        status=1
    fi
    if grep -q 'type="vanished"\|type="obsolete"' "$ts"; then
        echo "$name keeps entries that the code no longer has:"
        grep -n -B2 'type="vanished"\|type="obsolete"' "$ts"
        status=1
    fi
done
exit $status
