#!/usr/bin/env bash
# Installs what Qorvel needs on Debian 12, builds the window program and
# starts the calendar. Without a display it builds, then says so and how to
# use Xvfb.
set -euo pipefail
cd "$(dirname "$0")"

source tools/ensure-packages.sh
# The build list, and what the window needs to open on a desktop: the X11
# platform plugin of Qt and the Song face for the Chinese text.
ensure_packages "${QORVEL_BUILD_PACKAGES[@]}" qt6-qpa-plugins fonts-arphic-uming

cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVEL_GUI=ON >/dev/null
cmake --build build-run -j "$(nproc)" --target qorvel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: built build-run/app/qorvel, but there is no display (DISPLAY is not set); to run without one: sudo apt-get install -y xvfb xauth && xvfb-run -a $0" >&2
  exit 1
fi
exec build-run/app/qorvel
