#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# with g++ and again with clang; runs the thread tests under ThreadSanitizer; then a short fuzzing
# round of every reader of outside input and a few rounds of killing the game mid-run; last,
# builds the release preset and runs each benchmark program once, for a moment only, so that
# neither the optimised build nor the benchmarks can break unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
cmake --preset clang >/dev/null
cmake --build --preset clang
ctest --preset clang
# The thread tests once more under ThreadSanitizer, which AddressSanitizer cannot stand in for:
# only the test program is built, and only the tests named "...ThreadTest", the main-thread
# dispatcher's, those of the two managers the direct network's thread reports to, and the file
# and preference writers' threads.
cmake --preset tsan >/dev/null
cmake --build --preset tsan
TSAN_OPTIONS="halt_on_error=1" build/tsan/wendrimar_tests \
  --gtest_filter='*ThreadTest.*:MainThreadDispatcher*:DirectAds*:ConsentsManager*:FileStoreWriterTest.*:FileStoreBackgroundTest.*:SqlitePreferencesTest.AGrown*' \
  --gtest_brief=1
bash scripts/fuzz.sh 5
bash scripts/sigkill.sh 3 build/dev/app/wendrimar

cmake --preset release >/dev/null
cmake --build --preset release
shopt -s nullglob
benches=(build/release/bench/bench_*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmark programs in build/release/bench" >&2
  exit 1
fi
out="$(mktemp -t wendrimar-bench.XXXXXX)"
trap 'rm -f "$out"' EXIT
for bench in "${benches[@]}"; do
  # A minimal time: one short pass of every benchmark, not a measurement.
  if ! "$bench" --benchmark_min_time=0.001 >"$out" 2>&1; then
    cat "$out" >&2
    echo "${bench##*/} failed" >&2
    exit 1
  fi
  echo "${bench##*/} ran"
done
