#!/bin/sh
# Runs a test program on a virtual X display of its own, WIDTHxHEIGHT pixels, with openbox
# managing its windows where openbox is installed (a window manager maps, frames and activates a
# window only after the program asked), and ends both with it; with --bare, without one.
# Usage: tests/ui/kit/on-x11.sh [--bare] WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# Xvfb takes the first free display itself (-displayfd), so that tests started at the same moment
# never race for one. A display counts as started once a client can open it: a server that was
# just stopped on the same number can still remove the socket of the one that follows it, so a
# start that fails is tried again on a fresh display. Every wait is for its condition, bounded
# only against a hang.
set -u
manager=openbox
if [ "$1" = "--bare" ]; then
    manager=""
    shift
fi
size=$1
shift
command -v openbox >/dev/null 2>&1 || manager=""
folder=$(mktemp -d)
xvfb=""
wm=""
stop_display() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    wm=""
    xvfb=""
}
finish() {
    stop_display
    rm -rf "$folder"
}
trap finish EXIT

# Waits until "$@" succeeds while process $pid lives: 0 once it does, 1 if the process ended or
# 60 seconds passed.
wait_for() {
    pid=$1
    shift
    waited=0
    until "$@" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || return 1
        [ "$waited" -ge 600 ] && return 1
        sleep 0.1
        waited=$((waited + 1))
    done
    return 0
}

display_answers() { xprop -root -display "$DISPLAY" _NET_SUPPORTING_WM_CHECK; }
manager_runs() { xprop -root -display "$DISPLAY" _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# Starts Xvfb and the window manager; 0 once both answer, otherwise 1 with the logs printed.
start_display() {
    : >"$folder/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
        >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    # Xvfb writes its display's number once it takes connections.
    if ! wait_for "$xvfb" test -s "$folder/display"; then
        echo "Xvfb did not start:" >&2
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$folder/display")
    export DISPLAY
    if ! wait_for "$xvfb" display_answers; then
        echo "display $DISPLAY does not answer:" >&2
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    [ -n "$manager" ] || return 0
    openbox >"$folder/openbox.log" 2>&1 &
    wm=$!
    # Running once it names itself on the root window.
    if ! wait_for "$wm" manager_runs; then
        echo "openbox did not start on $DISPLAY:" >&2
        cat "$folder/openbox.log" >&2
        return 1
    fi
    return 0
}

attempt=1
until start_display; do
    stop_display
    if [ "$attempt" -ge 3 ]; then
        exit 1
    fi
    attempt=$((attempt + 1))
    echo "starting the display again (attempt $attempt)" >&2
done
"$@"
status=$?
exit $status
