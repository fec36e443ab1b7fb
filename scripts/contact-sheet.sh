#!/usr/bin/env bash
# Draws every sprite of the game's art at 1:1 (and the loose textures) into
# build/default/contact-sheet.png and build/default/contact-textures.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
cmake --build "$build" --target tolvane_contactsheet >/dev/null
SDL_VIDEODRIVER=offscreen "$build/tools/contactsheet/tolvane_contactsheet" --content "$root/content" \
  --out "$build/contact-sheet.png" --textures "$build/contact-textures.png" --cache "$build/content-cache/art"
