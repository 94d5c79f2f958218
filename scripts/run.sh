#!/usr/bin/env bash
# make run: the window when there is a display, else a headless autoplay and a screenshot.
set -euo pipefail
exe=$1
data=${XDG_DATA_HOME:-$HOME/.local/share}/plumbix
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
"$exe" --headless --autoplay 5
shot="$data/last-level.png"
SDL_VIDEODRIVER=offscreen "$exe" --screenshot "$shot" --after 3 && echo "screenshot: $shot"
