#!/usr/bin/env bash
# Draws every sprite of the game's art at 1:1 (and the loose textures) into
# build/default/contact-sheet-N.png and build/default/contact-textures-N.png,
# and a made-up level screen into build/default/contact-preview.png.
set -euo pipefail
rm -f "${BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build/default}"/contact-*.png
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
cmake --build "$build" --target tolvane_contactsheet >/dev/null
SDL_VIDEODRIVER=offscreen "$build/tools/contactsheet/tolvane_contactsheet" --content "$root/content" \
  --out "$build/contact-sheet.png" --textures "$build/contact-textures.png" --preview "$build/contact-preview.png" --cache "$build/content-cache/art"
