#!/bin/sh
# Installs, with apt-get, whatever the build and the tests need and this machine lacks.
set -eu
packages="build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libcups2 libcups2-dev cups-daemon cups-client
  libfontconfig-dev
  libxcb1-dev qt6-svg-dev qt6-l10n-tools
  libzip-dev libdeflate-dev libssl-dev libgtest-dev googletest libbenchmark-dev
  libxml2-utils libxlsxwriter-dev python3 python3-openpyxl
  qt6-translations-l10n fonts-noto-cjk xvfb xauth x11-utils openbox xdotool libreoffice-calc-nogui
  python3-uno
  rsync poppler-utils
  clang libclang-rt-dev lld"
command -v npm >/dev/null 2>&1 || packages="$packages nodejs npm"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
fi
