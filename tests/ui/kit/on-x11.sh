#!/bin/sh
# Runs a test program on a virtual X display of its own, WIDTHxHEIGHT pixels, with openbox
# managing its windows where openbox is installed (a window manager maps, frames and activates a
# window only after the program asked), and ends both with it; with --bare, without one.
# Usage: tests/ui/kit/on-x11.sh [--bare] WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# Xvfb takes the first free display itself (-displayfd), so that tests started at the same moment
# never race for one; every wait is for its condition, bounded only against a hang.
set -u
manager=openbox
if [ "$1" = "--bare" ]; then
    manager=""
    shift
fi
size=$1
shift
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
xvfb=$!
wm=""
finish() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$folder"
}
trap finish EXIT
# Xvfb writes its display's number once it takes connections.
waited=0
until [ -s "$folder/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null || [ "$waited" -ge 12000 ]; then
        echo "Xvfb did not start:" >&2
        cat "$folder/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
DISPLAY=:$(head -n 1 "$folder/display")
export DISPLAY
if [ -n "$manager" ] && command -v openbox >/dev/null 2>&1; then
    openbox >"$folder/openbox.log" 2>&1 &
    wm=$!
    # Running once it names itself on the root window.
    if command -v xprop >/dev/null 2>&1; then
        waited=0
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
            if ! kill -0 "$wm" 2>/dev/null || [ "$waited" -ge 12000 ]; then
                echo "openbox did not start:" >&2
                cat "$folder/openbox.log" >&2
                exit 1
            fi
            sleep 0.1
            waited=$((waited + 1))
        done
    else
        sleep 1
    fi
fi
"$@"
status=$?
exit $status
