# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Sourced by the real-window scripts that read what kind of window the
# manager has made of one of the program's: what it offers for it, the
# states it keeps, its type, whom it is transient for, and where it stands
# in the stack.

# Whether the manager's list of actions for a window holds ACTION.
offers() { # window action
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q "_NET_WM_ACTION_$2\b"
}
# Whether a window's states hold STATE.
in_state() { # window state
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "_NET_WM_STATE_$2\b"
}
# The manager has taken the window over and said what it offers for it.
actions_known() { xvfb_window_managed "$1" && xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q ACTION; }

# Whether the first window stands above the second in the manager's stack.
stacked_above() { # upper lower
    local list upper lower
    list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
    upper=$(printf '0x%x' "$1") lower=$(printf '0x%x' "$2")
    local seen_lower=""
    for id in $list; do
        [ $((id)) -eq $((lower)) ] && seen_lower=yes
        [ $((id)) -eq $((upper)) ] && [ -n "$seen_lower" ] && return 0
    done
    return 1
}

# An ordinary window of the program: normal type, transient for nothing,
# not modal and not left off the taskbar, and the manager offers to
# minimize and maximize it. Says what is wrong and fails otherwise.
ordinary_window() { # window name
    local window=$1 name=$2 action
    xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' \
        || { echo "$name is of type $(xprop -id "$window" _NET_WM_WINDOW_TYPE | sed 's/.*= //')"; return 1; }
    if xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'window id'; then
        echo "$name is transient for $(xprop -id "$window" WM_TRANSIENT_FOR | sed 's/.*# //')"
        return 1
    fi
    for state in SKIP_TASKBAR MODAL; do
        if in_state "$window" $state; then
            echo "$name is in state $state"
            return 1
        fi
    done
    for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE RESIZE; do
        offers "$window" $action || { echo "$name cannot $action: $(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"; return 1; }
    done
}
