# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the Windows program under wine, in the
# prefix $prefix, on a private X server with openbox: the session of
# scripts/xvfb-session.sh and its helpers. The processes that wine keeps
# for a prefix (its desktop process among them) stay with the display
# they started on, so they are ended before the session starts, and
# before its X server goes at the end.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb-session.sh"
end_wine() {
    WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
    WINEPREFIX=$prefix wineserver --wait 2>/dev/null || true
}
end_wine
xvfb_test_session 1280x1024 openbox
trap 'end_wine; kill ${app_pid:-} 2>/dev/null || true; xvfb_session_stop; rm -rf "$workdir"' EXIT
# The session asks Qt for its X11 platform; the Windows program has only
# its own, which it picks by itself.
unset QT_QPA_PLATFORM
# wine starts programs slowly.
export POLL_SECONDS=60
