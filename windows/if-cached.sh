#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# if-cached.sh COMMAND...
# Runs COMMAND where Qt and libjpeg-turbo for Windows are already built in
# this machine's cache, and says in one line why it does not otherwise:
# their first build takes half an hour or more, too long for every run on
# a fresh machine.
set -euo pipefail
. "$(dirname "$0")/libraries.sh"

if [ -f "$qt_prefix/.complete" ] && [ -f "$jpeg_prefix/.complete" ]; then
    exec "$@"
fi
echo "SKIP $*: Qt for Windows is not built on this machine (no $qt_prefix); make windows builds it once"
