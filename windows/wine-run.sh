#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# wine-run.sh PREFIX DLL_FOLDERS PROGRAM [ARGUMENTS...]
# Runs a program of the Windows build under wine, in the wine prefix
# PREFIX, finding DLLs in the colon-separated Linux folders DLL_FOLDERS as
# well. The Windows build's CMAKE_CROSSCOMPILING_EMULATOR, so that ctest
# starts every test program this way.
set -euo pipefail
export WINEPREFIX=$1
dll_folders=$2
shift 2

export WINEDEBUG=${WINEDEBUG:--all}
# No menu entries, .NET or browser engine for the programs of a build.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d}

# wine keeps QT_* variables to the Linux side and hands none of them to a
# Windows program; one spelt WINEQT_* reaches it as QT_*.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# Qt Test writes to the debugger's output when the program has no console
# of its own, which is always the case under wine.
export WINEQT_FORCE_STDERR_LOGGING=1

# Linux folders as Windows ones on wine's Z: drive, which is /.
winepath=""
IFS=: read -ra folders <<<"$dll_folders"
for folder in "${folders[@]}"; do
    winepath+="Z:${folder//\//\\};"
done
export WINEPATH="${winepath}${WINEPATH:-}"

exec wine "$@"
