#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
#   scripts/deps.sh        everything: the game, its tests, benchmarks and fuzz targets (./test.sh)
#   scripts/deps.sh play   only what building and playing the game needs (./play.sh)
set -euo pipefail

play=(
  cmake ninja-build g++ lld ccache pkg-config
  nlohmann-json3-dev libcurl4-openssl-dev libpcre2-dev libboost-dev libssl-dev libstb-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libimgui-dev
  libvorbis-dev libogg-dev librsvg2-dev
  libcpp-httplib-dev libsqlite3-dev  # the loopback server of ./play.sh --online
  fonts-dejavu-core fonts-wqy-microhei
)
# The tests, benchmarks and fuzz targets: clang builds the fuzz targets, the
# window tests drive a virtual X display, and gdb shows where a run that never
# ends was stuck.
tests=(
  clang libclang-rt-14-dev
  xvfb libx11-dev libxtst-dev gdb
  libgtest-dev libgmock-dev libbenchmark-dev
)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  all) packages=("${play[@]}" "${tests[@]}") ;;
  *) echo "usage: scripts/deps.sh [play|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
