#!/usr/bin/env bash
# Shoots every screen of tests/screens/Screens.txt afresh from the running game
# and lays them out, named, on build/default/screens-N.png, for a person to
# look at the whole game at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
shots="$build/screens"
rm -rf "$shots" "$build"/screens-*.png
mkdir -p "$shots"
cmake --build "$build" --target tolvane_contactsheet >/dev/null
SCREENS_OUT="$shots" "$root/scripts/screen-reference.sh" --all >/dev/null
SDL_VIDEODRIVER=offscreen "$build/tools/contactsheet/tolvane_contactsheet" --screens "$shots" --out "$build/screens.png"
