#!/bin/sh
# Runs the main roads (tests/app/wiring/MainRoadScreenshotsTest.cpp, NewEventRoadTest.cpp and
# BanquetRoadTest.cpp) on a virtual X server with a window manager when one is installed, and keeps
# the screen at each step in docs/screenshots/ (road-*.png, walk-*.png and banquet-*.png).
# The road ends with the saved workbooks printed by LibreOffice (soffice headless, checked with
# poppler's pdfinfo and pdftotext); the first printed page of the seat-input sheet and of the
# layout are kept there too.
# Usage: tests/app/wiring/take-road-screenshots.sh [build folder, default build/test; the
# end-to-end tree, build/release, holds app_wiring_tests]
set -eu
cd "$(dirname "$0")/../../.."
build=${1:-build/test}
cmake --build "$build" -j 2 --target app_wiring_tests
mkdir -p docs/screenshots
cat > "$build/road-session.sh" <<SESSION
#!/bin/sh
command -v openbox >/dev/null 2>&1 && { openbox & sleep 1; }
exec "$PWD/$build/tests/app/wiring/app_wiring_tests" --gtest_filter='MainRoadScreenshots.*'
SESSION
chmod +x "$build/road-session.sh"
# The X session's D-Bus library keeps a buffer to the end; that is no leak of the program.
ASAN_OPTIONS=detect_leaks=0 FESTERIA_SCREENSHOT_DIR="$PWD/docs/screenshots" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/road-session.sh"
ls -l docs/screenshots/road-*.png docs/screenshots/walk-*.png
