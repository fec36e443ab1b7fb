#!/usr/bin/env bash
# Writes the reference picture of a screen listed in tests/screens/Screens.txt:
#   scripts/screen-reference.sh <name>      (or --all)
# Updating a reference is a deliberate step: look at the picture before you
# commit it. SCREENS_OUT=DIR writes the pictures there instead (the screen
# sheet does).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
list="$root/tests/screens/Screens.txt"
outdir="${SCREENS_OUT:-$root/tests/screens/reference}"
[ $# -eq 1 ] || { echo "usage: $0 <screen name>|--all" >&2; exit 2; }
cmake --build "$build" --target tolvane >/dev/null
found=0
while IFS='|' read -r name frames options locale; do
  case "$name" in ''|'#'*) continue ;; esac
  [ "$1" = "--all" ] || [ "$1" = "$name" ] || continue
  found=1
  options="${options//@SRC@/$root}"  # the source tree (input scripts)
  data="$(mktemp -d)"
  out="$outdir/$name.png"
  # shellcheck disable=SC2086  # the options are several words
  # The game speaks the desktop's language: each screen names its locale; one
  # fixed day keeps the dated activities out of the pictures.
  LC_ALL="${locale:-C.UTF-8}" SDL_VIDEODRIVER=offscreen "$build/app/tolvane" --headless --seed 1 --today 2026-12-31 --frames "$frames" --data-dir "$data" \
    --screenshot "$out" $options >/dev/null </dev/null
  rm -rf "$data"
  echo "$out"
done < "$list"
[ "$found" = 1 ] || { echo "no screen '$1' in $list" >&2; exit 1; }
