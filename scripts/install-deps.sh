#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Plumbix needs.
# Only missing packages are installed; runs as root or through sudo.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # engine libraries
  libbullet-dev libsdl2-dev libepoxy-dev libegl-dev libgl-dev libglm-dev libx11-dev
  libimgui-dev libstb-dev libfreetype-dev zlib1g-dev
  nlohmann-json3-dev libssl-dev libsqlite3-dev libcpp-httplib-dev
  libspdlog-dev libfmt-dev libcli11-dev
  # desktop notifications (loaded at run time; the game plays without them)
  libnotify-dev
  # fonts for the UI
  fonts-dejavu-core
  # software rendering, windows without a display
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0 xvfb xauth
  # tests, fuzzing and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev valgrind
  # a real window played from outside (keys pressed in Xvfb)
  xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
