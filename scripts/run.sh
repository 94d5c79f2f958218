#!/usr/bin/env bash
# make run: the window when there is a display, else a headless autoplay with its progress.
set -euo pipefail
exe=$1
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
exec "$exe" --headless --autoplay 5
