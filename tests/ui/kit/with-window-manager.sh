#!/bin/sh
# Runs a test program on the current X display with openbox managing its windows, where openbox is
# installed: a window manager maps a shown window later than the bare X server does.
command -v openbox >/dev/null 2>&1 && { openbox & wm=$!; sleep 1; }
"$@"
status=$?
[ -n "${wm:-}" ] && kill "$wm"
exit $status
