# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by scripts that need a private X server with a window manager.
# Defines xvfb_session_start SIZE [MANAGER], xvfb_session_stop,
# xvfb_manager_available MANAGER, xvfb_split_monitors and
# xvfb_restart_manager; poll, stays and process_ended; the window helpers
# xvfb_window_titled, xvfb_window_shown, xvfb_window_hidden,
# xvfb_window_active, xvfb_window_managed, xvfb_wait_window,
# xvfb_window_settled, xvfb_frame_of, xvfb_client_geometry,
# xvfb_drag_title, xvfb_work_area, inside_rectangle, inside_work_area and
# xvfb_photograph_seen; xvfb_extents_of, which asks a program where its
# controls are; and for test scripts xvfb_english, xvfb_require_tools,
# xvfb_require_manager, xvfb_test_session, xvfb_fail, and fault with
# xvfb_fail_on_faults.
#
# MANAGER is openbox (the default), xfwm4, metacity, mutter, kwin or icewm,
# or silent: one that says it answers requests for frame extents and never
# does (the test program that $XVFB_SILENT_MANAGER names).
# Whatever the caller exported, what the session starts runs on this X
# server through xcb: QT_QPA_PLATFORM is set to xcb and WAYLAND_DISPLAY
# dropped, so that an offscreen or Wayland setting cannot leak in.

# The command that runs a manager, by the name the suite uses.
xvfb_manager_command() {
    case $1 in
        openbox) echo "openbox" ;;
        xfwm4) echo "xfwm4 --compositor=off --sm-client-disable" ;;
        metacity) echo "metacity --replace" ;;
        mutter) echo "mutter --x11 --replace" ;;
        kwin) echo "kwin_x11 --replace" ;;
        icewm) echo "icewm" ;;
        silent) echo "${XVFB_SILENT_MANAGER:-silentmanager}" ;;
        *) return 1 ;;
    esac
}

xvfb_manager_available() {
    local command
    command=$(xvfb_manager_command "$1") || return 1
    command -v "${command%% *}" >/dev/null 2>&1
}

# Runs a command every 50 ms until it succeeds, for up to 10 seconds of
# wall-clock time however long each try takes (a screenshot on a loaded
# machine can take seconds), and once more at the end. Programs that start
# slowly (a Windows one under wine) get longer with POLL_SECONDS.
poll() {
    local deadline=$((SECONDS + ${POLL_SECONDS:-10}))
    while [ $SECONDS -lt $deadline ]; do
        "$@" && return 0
        sleep 0.05
    done
    "$@"
}

# Keeps being true for half a second.
stays() {
    for _ in $(seq 1 10); do
        "$@" || return 1
        sleep 0.05
    done
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

# The first visible window whose title is exactly TITLE (a pattern), among
# those that also meet the further xdotool search options; fails if none.
xvfb_window_titled() { # TITLE [search options]
    local title=$1 window
    shift
    window=$(xdotool search --onlyvisible "$@" --name "^$title\$" 2>/dev/null | head -n1) || true
    [ -n "$window" ] && echo "$window"
}
xvfb_window_shown() { xvfb_window_titled "$@" >/dev/null; }
xvfb_window_hidden() { ! xvfb_window_shown "$@"; }
xvfb_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# A manager ignores a close request for a window it has not taken over yet;
# taking it over, it sets WM_STATE.
xvfb_window_managed() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }

# Waits as poll does for such a window to be shown and prints it. One
# search finds and prints it: a manager that takes over a window already
# shown unmaps it for a moment, and a second search could fall into that.
xvfb_wait_window() { # TITLE [search options]
    poll xvfb_window_titled "$@"
}

xvfb_session_start() {
    local size=${1:-1280x1024}
    local manager=${2:-openbox}
    xvfb_manager_command "$manager" >/dev/null || { echo "unknown window manager $manager" >&2; return 1; }
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    XVFB_MANAGER=$manager
    # A manager that fails once on a fresh machine (first-run caches, a bus
    # that was slow to answer) gets one more try on a new server.
    xvfb_session_try "$size" "$manager" && return 0
    xvfb_session_stop
    echo "$manager did not take the screen; trying once more" >&2
    xvfb_session_try "$size" "$manager" && return 0
    echo "$manager did not take the screen; what it printed:" >&2
    if [ -n "$XVFB_MANAGER_LOG" ]; then tail -n 20 "$XVFB_MANAGER_LOG" >&2; fi
    return 1
}

xvfb_session_try() {
    local size=$1 manager=$2 command fifo n
    command=$(xvfb_manager_command "$manager")
    XVFB_MANAGER_LOG=""
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # The server picks a free display itself and writes its number, so that
    # sessions started at the same moment never share one.
    # -noreset: the server keeps what was set on it (monitors, root window
    # properties) while no client is connected, as when a manager restarts.
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    read -r -t 20 n <"$fifo" || n=""
    rm -f "$fifo"
    if [ -z "$n" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$n"
    # Several managers talk to the desktop bus, and a screen reader (or a
    # test) reads the program through the accessibility bus that it leads
    # to; each session has its own, so that two sessions never meet on one.
    XVFB_BUS_PID="" XVFB_ATSPI_PID=""
    if command -v dbus-daemon >/dev/null 2>&1; then
        local bus
        bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) || bus=""
        if [ -n "$bus" ]; then
            export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
            XVFB_BUS_PID=$(echo "$bus" | sed -n 2p)
            xvfb_accessibility_start
        fi
    fi
    XVFB_MANAGER_LOG=$(mktemp)
    # shellcheck disable=SC2086
    $command >"$XVFB_MANAGER_LOG" 2>&1 &
    XVFB_MANAGER_PID=$!
    # A manager takes the screen a moment after it starts, and some of them
    # (kwin, mutter) take a few seconds; one that has exited never will.
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ] && kill -0 "$XVFB_MANAGER_PID" 2>/dev/null; do
        xvfb_manager_ready && return 0
        sleep 0.05
    done
    xvfb_manager_ready
}

# Splits the screen into two monitors side by side, each half its width,
# and starts the manager again so that it sees them.
xvfb_split_monitors() {
    local width height
    read -r width height < <(xdpyinfo 2>/dev/null | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
    # The left monitor takes over the screen's one output, and with it the
    # place of the monitor that covered the whole screen; a monitor with an
    # output cannot be deleted, so it would stay as a third.
    xrandr --setmonitor Left "$((width / 2))/338x$height/270+0+0" screen
    xrandr --setmonitor Right "$((width / 2))/338x$height/270+$((width / 2))+0" none
    xvfb_restart_manager
}

# Starts the manager again, so that it sees the monitors as they are now.
xvfb_restart_manager() {
    kill "$XVFB_MANAGER_PID" 2>/dev/null || true
    wait "$XVFB_MANAGER_PID" 2>/dev/null || true
    # What the old manager left on the root window would say the new one
    # is there before it is.
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
    # shellcheck disable=SC2086
    $(xvfb_manager_command "$XVFB_MANAGER") >>"$XVFB_MANAGER_LOG" 2>&1 &
    XVFB_MANAGER_PID=$!
    poll xvfb_manager_ready
}

# The accessibility bus of the session, started now rather than when a
# program first asks for it, so that it is there, and ends with the
# session. A program sees it only if it looks: Qt does with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
XVFB_ATSPI_LAUNCHER=""
for XVFB_ATSPI_LAUNCHER in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher ""; do
    [ -x "$XVFB_ATSPI_LAUNCHER" ] && break
done
xvfb_accessibility_start() {
    [ -n "$XVFB_ATSPI_LAUNCHER" ] || return 0
    "$XVFB_ATSPI_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    XVFB_ATSPI_PID=$!
}

# Where a running program says its controls are, through the
# accessibility bus, as a screen reader asks: sets EX, EY, EW and EH to
# the screen rectangle of what QUERY names (see tests/app/atspi_extents.py:
# a control's accessible name, "WINDOW>NAME" for one in another window than
# Setup, "parent:QUERY" for what holds it). Fails while the program is not
# on the bus, or shows nothing of that name.
XVFB_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
xvfb_extents_of() { # PID QUERY
    local answer
    answer=$(/usr/bin/python3 "$XVFB_SCRIPTS/../tests/app/atspi_extents.py" "$1" "$2" 2>/dev/null) || return 1
    read -r EX EY EW EH <<<"$answer"
    [ -n "$EH" ]
}

xvfb_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

xvfb_session_stop() {
    kill "${XVFB_MANAGER_PID:-}" 2>/dev/null || true
    wait "${XVFB_MANAGER_PID:-}" 2>/dev/null || true
    kill ${XVFB_ATSPI_PID:-} ${XVFB_BUS_PID:-} ${XVFB_PID:-} 2>/dev/null || true
    wait ${XVFB_ATSPI_PID:-} 2>/dev/null || true
    wait "${XVFB_PID:-}" 2>/dev/null || true
    rm -f "${XVFB_MANAGER_LOG:-}"
}

# The work area, the part of the screen that the manager's panels leave to
# windows, as the manager publishes it now, cut to MONITOR ("X Y W H")
# where one is named, as a monitor's work area is: sets AX, AY, AW and AH.
# A manager that publishes none (kwin on Xvfb) leaves windows the whole
# screen.
xvfb_work_area() { # [MONITOR]
    local value mx my mw mh
    value=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    if [ -z "$value" ]; then
        value=$(xwininfo -root 2>/dev/null | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print "0,0," w "," h}')
    fi
    IFS=, read -r AX AY AW AH _ <<<"$value"
    [ -n "$AW" ] && [ -n "$AH" ] || return 1
    [ $# -eq 0 ] && return 0
    read -r mx my mw mh <<<"$1"
    local right=$((AX + AW < mx + mw ? AX + AW : mx + mw))
    local bottom=$((AY + AH < my + mh ? AY + AH : my + mh))
    AX=$((AX > mx ? AX : mx)) AY=$((AY > my ? AY : my))
    AW=$((right - AX)) AH=$((bottom - AY))
}

# Whether the rectangle "X Y W H" lies wholly inside the other one; and
# inside the work area that xvfb_work_area set last.
inside_rectangle() { # INNER OUTER
    local x y w h ox oy ow oh
    read -r x y w h <<<"$1"
    read -r ox oy ow oh <<<"$2"
    [ "$x" -ge "$ox" ] && [ "$y" -ge "$oy" ] && [ $((x + w)) -le $((ox + ow)) ] && [ $((y + h)) -le $((oy + oh)) ]
}
inside_work_area() { inside_rectangle "$1" "$AX $AY $AW $AH"; }

# True once a window's frame rectangle has been the same on two readings
# 100 ms apart: managers place, decorate and move a new window in several
# steps after it is mapped.
xvfb_window_settled() {
    local window=$1 first second
    first=$(xvfb_frame_of "$window") || return 1
    sleep 0.1
    second=$(xvfb_frame_of "$window") || return 1
    [ -n "$first" ] && [ "$first" = "$second" ]
}

# The client area of a window on the screen, as the server has it now:
# sets X, Y, W and H. The scripts read a window's place and size only
# through this; a caller with X, Y, W or H of its own declares them local
# first. Fails if the window has gone, or never was.
xvfb_client_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    read -r X Y W H < <(awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}' <<<"$info")
}

# "X Y WIDTH HEIGHT" of a window's outer rectangle: its client area grown
# by the frame extents that its manager announces.
xvfb_frame_of() {
    local X Y W H ext l r t b
    xvfb_client_geometry "$1" || return 1
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$ext" ] || return 1
    IFS=, read -r l r t b <<<"$ext"
    echo "$((X - l)) $((Y - t)) $((W + l + r)) $((H + t + b))"
}

# Drags WINDOW by the middle of its title bar by DX and DY pixels, as a
# user does, in steps that the manager follows.
xvfb_drag_title() { # WINDOW DX DY
    local fx fy fw title_bar grab_x grab_y step
    read -r fx fy fw _ < <(xvfb_frame_of "$1") || return 1
    title_bar=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3 | tr -d ' ')
    grab_x=$((fx + fw / 2)) grab_y=$((fy + title_bar / 2))
    xdotool mousemove $grab_x $grab_y mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((grab_x + $2 * step / 8)) $((grab_y + $3 * step / 8)) sleep 0.05
    done
    xdotool mouseup 1
}

# For test scripts: ends the script as skipped (status 77), saying so,
# where the X server or the tools that drive and read its windows are not
# installed, as on a Debian build machine, which has only the build's
# dependencies and never a display. Further commands a script needs may be
# named.
xvfb_require_tools() { # [command...]
    local tool missing=()
    for tool in Xvfb xprop xwininfo xdotool wmctrl import convert dbus-daemon "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    # What the scripts ask the program through: its accessibility bus.
    [ -n "$XVFB_ATSPI_LAUNCHER" ] || missing+=(at-spi-bus-launcher)
    /usr/bin/python3 -c 'import dbus' 2>/dev/null || missing+=("python3's dbus module")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "SKIP: no X server session can be run here; missing: ${missing[*]} (make deps installs them)"
    exit 77
}

# Where the board photograph shows on the screen, found on a screenshot
# of window MAIN rather than worked out, so that it holds whatever the
# window's state: below the menu bar, the rows of the client area that are
# more than 500 pixels not white are the photograph's (a title above it
# has fewer), and what is not white in those rows is the photograph. Sets
# seen_left, seen_top, seen_w and seen_h, and board_seen to what was found.
# Needs $workdir and no other window over the main window's client area.
xvfb_photograph_seen() { # MAIN
    local X Y W H menu client_top rows first box bx
    xvfb_client_geometry "$1" || return 1
    import -window root "$workdir/shot.png" 2>/dev/null || return 1
    # The menu bar's grey at the client area's left edge ends where the
    # client area's white begins.
    menu=$(convert "$workdir/shot.png" -crop "1x60+$((X + 1))+$Y" +repage -depth 8 txt:- 2>/dev/null) || return 1
    client_top=$(awk -F'[,:]' 'NR == 1 { next } !/#FFFFFF/ { menu = 1; next } menu { print $2; exit }' <<<"$menu")
    board_seen="no menu bar above a white client area"
    [ -n "$client_top" ] || return 1
    # Each row shrunk to one pixel whose grey tells how much of it is not
    # white: the first run of rows that are mostly photograph.
    rows=$(convert "$workdir/shot.png" -crop "${W}x$((H - client_top))+$X+$((Y + client_top))" +repage \
        -fill black +opaque white -scale "1x$((H - client_top))!" -depth 8 txt:- 2>/dev/null) || return 1
    read -r first seen_h < <(awk -F'[,:( ]+' -v width="$W" 'NR > 1 {
            if (width * (255 - $3) / 255 > 500) { if (!n++) first = $2 }
            else if (n) exit
        } END { print first + 0, n + 0 }' <<<"$rows")
    board_seen="$seen_h rows of photograph"
    [ "$seen_h" -gt 0 ] || return 1
    # A white border makes white the colour that -trim takes away.
    box=$(convert "$workdir/shot.png" -crop "${W}x$seen_h+$X+$((Y + client_top + first))" +repage \
        -bordercolor white -border 1 -trim -format '%w %X' info: 2>/dev/null) || return 1
    read -r seen_w bx <<<"$box"
    seen_left=$((X + bx - 1)) seen_top=$((Y + client_top + first))
    board_seen="${seen_w}x$seen_h at $seen_left,$seen_top"
}

# For test scripts: a scratch folder in $workdir and a private session,
# both ended with the script, together with the program it started
# ($app_pid) and any helpers it lists in $extra_pids. A machine without the
# X server or the tools that drive it skips the script (status 77), saying
# so; once those are there, every manager the suite names is one the set-up
# step installs, so a missing manager, or one that cannot take the screen,
# fails it.
# The tests read the program's English texts, its captions above all, in
# whatever language the machine's user reads: what they start speaks
# English.
xvfb_english() { export LANGUAGE=en; }

xvfb_test_session() {
    xvfb_english
    xvfb_require_tools
    xvfb_require_manager "${2:-openbox}"
    workdir=$(mktemp -d)
    trap 'kill ${app_pid:-} ${extra_pids:-} 2>/dev/null || true; xvfb_session_stop; rm -rf "$workdir"' EXIT
    xvfb_session_start "$1" "${2:-openbox}" || xvfb_fail "${2:-openbox} did not take the screen"
}

# For scripts that tell what is wrong in one case and go on to the next:
# fault records it, and the script ends with xvfb_fail on $faults if any.
faults=()
fault() { echo "FAULT: $*"; faults+=("$*"); }
xvfb_fail_on_faults() { [ ${#faults[@]} -eq 0 ] || xvfb_fail "$(IFS=';'; echo "${faults[*]}")"; }

# Fails the script (status 1), saying so, where MANAGER is not installed.
xvfb_require_manager() { # MANAGER
    xvfb_manager_available "$1" && return 0
    echo "FAIL: window manager $1 is not installed (make deps installs it)"
    exit 1
}

# For test scripts: says what failed and under which manager, keeps a
# screenshot (in $SHOT_DIR if set, else in the scratch folder), lists the
# visible windows, tells whether the program ($app_pid), the server and the
# manager are still running and what the program printed, and ends the
# script as failed.
xvfb_fail() {
    echo "FAIL under ${XVFB_MANAGER:-openbox}: $*"
    import -window root "${SHOT_DIR:-$workdir}/failed-${XVFB_MANAGER:-openbox}.png" 2>/dev/null || true
    echo "visible windows:"
    xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
        echo "  $id $(xdotool getwindowname "$id" 2>/dev/null)"
    done || true
    # What ended the session early, if anything did.
    if [ -n "${app_pid:-}" ]; then
        if ! process_ended "$app_pid"; then
            echo "the program is still running"
        else
            local status=0
            wait "$app_pid" 2>/dev/null || status=$?
            echo "the program has ended, status $status"
        fi
    fi
    kill -0 "${XVFB_PID:-}" 2>/dev/null || echo "the X server has gone"
    kill -0 "${XVFB_MANAGER_PID:-}" 2>/dev/null || echo "the window manager has gone"
    local output
    for output in "$workdir/out.txt" "$workdir/err.txt"; do
        if [ -s "$output" ]; then
            echo "the program printed ($(basename "$output")):"
            tail -n 20 "$output"
        fi
    done
    exit 1
}
