#!/usr/bin/env bash
# Builds the game and plays it: in a window when a display is there, headless otherwise.
# Needs only the packages that playing needs (no test frameworks); builds in build/play.
# Extra arguments go to the game (see ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play
exec build/play/app/tolvane "$@"
