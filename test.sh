#!/usr/bin/env bash
# Builds everything and runs the whole test suite, the tests again (the host end to end too) under
# AddressSanitizer and UBSan, the benchmarks once each, and every fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)

echo "== default build and tests"
# TOLVANE_DEBUG_INFO=lines (as CI sets) builds the default preset with line tables only.
cmake --preset default ${TOLVANE_DEBUG_INFO:+-DTOLVANE_DEBUG_INFO="$TOLVANE_DEBUG_INFO"}
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== benchmarks, once each"
for b in build/default/bench/*_bench; do
  [ -x "$b" ] || continue
  "$b" --benchmark_min_time=0.01 >/dev/null
  echo "ok $(basename "$b")"
done
# A CI machine shares its disk: each stage's build goes once its results are in.
[ "${TOLVANE_FRUGAL_DISK:-0}" = 1 ] && rm -rf build/default

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
# The fuzz targets build meanwhile, at a lower priority: the long end-to-end
# tests leave most cores idle for the last minutes of the sanitizer run.
mkdir -p build
(cmake --preset fuzz && nice -n 10 cmake --build --preset fuzz -j "$jobs") >build/fuzz-build.log 2>&1 &
fuzz_build=$!
trap 'kill "$fuzz_build" 2>/dev/null || true' EXIT
tests_rc=0
ctest --preset asan -j "$jobs" || tests_rc=$?
fuzz_rc=0
wait "$fuzz_build" || fuzz_rc=$?
trap - EXIT
[ "$tests_rc" = 0 ] || exit "$tests_rc"
[ "${TOLVANE_FRUGAL_DISK:-0}" = 1 ] && rm -rf build/asan

echo "== fuzz targets"
if [ "$fuzz_rc" != 0 ]; then
  cat build/fuzz-build.log
  exit "$fuzz_rc"
fi
for f in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="tests/fuzz/corpus/${name#fuzz_}"
  mkdir -p "build/fuzz/corpus/$name"
  args=("build/fuzz/corpus/$name")
  [ -d "$corpus" ] && args+=("$corpus")
  "$f" -max_total_time=5 -rss_limit_mb=2048 "${args[@]}" >"build/fuzz/$name.log" 2>&1 || { cat "build/fuzz/$name.log"; exit 1; }
  echo "ok $name"
done
echo "== all green"
