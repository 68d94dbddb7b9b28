# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the Windows program under wine on a
# private X server with openbox: the session of scripts/xvfb-session.sh,
# ended with the script, and its helpers.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb-session.sh"
xvfb_test_session 1280x1024 openbox
# The session asks Qt for its X11 platform; the Windows program has only
# its own, which it picks by itself.
unset QT_QPA_PLATFORM
# wine starts programs slowly.
export POLL_SECONDS=60
