#!/usr/bin/env bash
# Builds everything and runs the whole test suite, the tests again (the host end to end too) under
# AddressSanitizer and UBSan, the benchmarks once each, and every fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)

# CTest starts the longest tests first once it knows their times. A build
# folder that has none yet takes the times measured under the sanitizers
# (.ci/test-costs.txt: test name, seconds); an end-to-end test missing there
# counts as a long one, so that no new long test trails the run.
seed_test_costs() {
  local data="$1/Testing/Temporary/CTestCostData.txt"
  [ -s "$data" ] && return 0
  mkdir -p "$(dirname "$data")"
  {
    awk '!/^#/ && NF == 2 { print $1, 1, $2 }' .ci/test-costs.txt
    ctest --test-dir "$1" -N -L e2e | sed -n 's/^ *Test *#[0-9]*: *//p' |
      awk 'NR == FNR { if (!/^#/ && NF == 2) listed[$1] = 1; next } !($1 in listed) { print $1, 1, 120 }' \
        .ci/test-costs.txt -
    echo "---"
  } >"$data"
}

echo "== default build and tests"
SECONDS=0
# TOLVANE_DEBUG_INFO=lines (as CI sets) builds the default preset with line tables only.
cmake --preset default ${TOLVANE_DEBUG_INFO:+-DTOLVANE_DEBUG_INFO="$TOLVANE_DEBUG_INFO"}
cmake --build --preset default -j "$jobs"
seed_test_costs build/default
ctest --preset default -j "$jobs"

# Each stage says how long it took: where a slow run's time went. The first
# stage, the default build and tests, ran from SECONDS=0.
stage_start=0
stage() {
  echo "   ($(( (SECONDS - stage_start) / 60 )) min $(( (SECONDS - stage_start) % 60 )) s)"
  stage_start=$SECONDS
  echo "== $1"
}

stage "sanitizer build, and meanwhile the benchmarks once each"
# The benchmarks only show that each runs (their times are not kept), so they
# share the machine with the sanitizer build instead of waiting for it.
mkdir -p build
(
  for b in build/default/bench/*_bench; do
    [ -x "$b" ] || continue
    "$b" --benchmark_min_time=0.01 >/dev/null
    echo "ok $(basename "$b")"
  done
) >build/bench.log 2>&1 &
benches=$!
trap 'kill "$benches" 2>/dev/null || true' EXIT
cmake --preset asan
cmake --build --preset asan -j "$jobs"
bench_rc=0
wait "$benches" || bench_rc=$?
trap - EXIT
cat build/bench.log
[ "$bench_rc" = 0 ] || exit "$bench_rc"
# A CI machine shares its disk: each stage's build goes once its results are in.
[ "${TOLVANE_FRUGAL_DISK:-0}" = 1 ] && rm -rf build/default

stage "sanitizer tests"
# The fuzz targets build meanwhile, at a lower priority: the long end-to-end
# tests leave most cores idle for the last minutes of the sanitizer run.
(cmake --preset fuzz && nice -n 10 cmake --build --preset fuzz -j "$jobs") >build/fuzz-build.log 2>&1 &
fuzz_build=$!
trap 'kill "$fuzz_build" 2>/dev/null || true' EXIT
tests_rc=0
seed_test_costs build/asan
ctest --preset asan -j "$jobs" || tests_rc=$?
fuzz_rc=0
wait "$fuzz_build" || fuzz_rc=$?
trap - EXIT
[ "$tests_rc" = 0 ] || exit "$tests_rc"
[ "${TOLVANE_FRUGAL_DISK:-0}" = 1 ] && rm -rf build/asan

stage "fuzz targets, 5 s each, several at once"
if [ "$fuzz_rc" != 0 ]; then
  cat build/fuzz-build.log
  exit "$fuzz_rc"
fi
fuzz_one() {
  local f="$1" name corpus
  name=$(basename "$f")
  corpus="tests/fuzz/corpus/${name#fuzz_}"
  mkdir -p "build/fuzz/corpus/$name"
  local args=("build/fuzz/corpus/$name")
  [ -d "$corpus" ] && args+=("$corpus")
  "$f" -max_total_time=5 -rss_limit_mb=2048 "${args[@]}" >"build/fuzz/$name.log" 2>&1 || {
    cat "build/fuzz/$name.log"
    return 1
  }
  echo "ok $name"
}
export -f fuzz_one
# Six at a time keeps the memory they may take (2 GB each at most) within the machine.
find build/fuzz/tests/fuzz -maxdepth 1 -name 'fuzz_*' -type f -executable -print0 | sort -z |
  xargs -0 -r -n 1 -P 6 bash -c 'fuzz_one "$0"' || exit 1
stage "all green, in $(( SECONDS / 60 )) min"
