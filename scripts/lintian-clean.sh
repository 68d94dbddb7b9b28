#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# lintian-clean.sh FILE...
# Checks .changes, .dsc or .deb files with lintian as Debian would, info
# and pedantic tags included, and fails on any tag it prints. A tag that is
# acceptable belongs in debian/*lintian-overrides with the reason; lintian
# then shows it as overridden (N:) together with that reason.
set -euo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
lintian -I --pedantic --show-overrides --no-cfg --color never "$@" >"$log" 2>&1 || status=$?
cat "$log"
tags=$(grep -cE '^[EWIP]: ' "$log" || true)
if [ "$tags" -gt 0 ] || [ "$status" -ne 0 ]; then
    echo "FAIL: lintian printed $tags tags and ended with status $status"
    exit 1
fi
echo "lintian: no tags"
