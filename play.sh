#!/usr/bin/env bash
# Builds the game and plays it: in a window when a display is there, headless otherwise.
# Needs only the packages that playing needs (no test frameworks); builds in build/play.
# Extra arguments go to the game (see ./play.sh --help).
#   --online   also starts the loopback server (tools/server) on a free port and
#              points the desktop layer's domains at it; the game logs in as a tourist and
#              syncs its saves there; the server stops when the game exits.
set -euo pipefail
cd "$(dirname "$0")"

online=0
args=()
for a in "$@"; do
  if [ "$a" = "--online" ]; then online=1; else args+=("$a"); fi
done

# Asking for the options needs no build when a game is already built.
if [ "${args[*]-}" = "--help" ] || [ "${args[*]-}" = "-h" ]; then
  for built in build/play/app/tolvane build/default/app/tolvane; do
    [ -x "$built" ] && exec "$built" --help
  done
fi

scripts/deps.sh play
cmake --preset play >/dev/null
if [ "$online" = 0 ]; then
  cmake --build --preset play --target tolvane
  exec build/play/app/tolvane ${args[@]+"${args[@]}"}
fi

cmake --build --preset play --target tolvane tolvane_server
dir=build/play/online
mkdir -p "$dir"
# The records stay in the database between runs, as a real server keeps them.
# The online chapters' pictures come from content/Cdn, wherever the game's CDN path puts them.
build/play/tools/server/tolvane_server --content build/play/content --pictures content/Cdn --db "$dir/game.db" \
  --faults "$dir/faults.json" --port 0 >"$dir/server.out" 2>"$dir/server.err" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
base=""
for _ in $(seq 100); do
  base=$(sed -n 's/^listening on //p' "$dir/server.out")
  [ -n "$base" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$base" ]; then
  echo "play.sh: the loopback server did not start:" >&2
  cat "$dir/server.err" >&2
  exit 1
fi
echo "play.sh: loopback server at $base (records in $dir/game.db)"
# The content-delivery and business domains answer with the server's address.
cat >"$dir/java-answers.json" <<JSON
{"answers": {"*.getGameCDNDomainStatic": "$base", "*.getGameBizDomainStatic": "$base"}}
JSON
TOLVANE_JAVA_ANSWERS="$PWD/$dir/java-answers.json" build/play/app/tolvane --online ${args[@]+"${args[@]}"}
