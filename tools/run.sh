#!/usr/bin/env bash
# Installs what the project needs, builds the desktop application and starts
# it. Arguments are handed to the application (a return file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target t1desk
# The web engine's sandbox cannot run as root.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox ${QTWEBENGINE_CHROMIUM_FLAGS:-}"
fi
# Without a display the application runs on a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  echo "run.sh: no display; starting on a virtual screen (xvfb-run)" >&2
  exec xvfb-run -a -s '-screen 0 1400x900x24' ./build/t1desk "$@"
fi
exec ./build/t1desk "$@"
