#!/usr/bin/env bash
# Builds the game and plays it: in a window when a display is there, headless otherwise.
# Extra arguments go to the game (see ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tolvane
exec build/default/app/tolvane "$@"
