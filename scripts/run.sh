#!/usr/bin/env bash
# make run: the window when there is a display; without one, a headless autoplay of five
# levels with its progress, then a picture of the level in play rendered offscreen into the
# data dir.
set -euo pipefail
exe=$1
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
# The game's own default data dir (engine::DataDir).
data_dir="${XDG_DATA_HOME:-${HOME:-/tmp}/.local/share}/plumbix"
[ -n "${XDG_DATA_HOME:-}${HOME:-}" ] || data_dir=/tmp/plumbix
shot="$data_dir/screenshot.png"
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): a bot plays five levels headless instead, then a picture of the game is written to $shot"
status=0
"$exe" --headless --autoplay 5 --data-dir "$data_dir" || status=$?
# The picture is taken whatever the autoplay reached: it shows where the player is.
"$exe" --screenshot "$shot" --after 6 --data-dir "$data_dir"
echo "The level in play after the autoplay: $shot"
exit "$status"
