#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# with g++ and again with clang; runs the thread tests under ThreadSanitizer; then a short fuzzing
# round of every reader of outside input and a few rounds of killing the game mid-run; last,
# builds the release preset and runs each benchmark program once, for a moment only, so that
# neither the optimised build nor the benchmarks can break unseen.
#
# Each stage prints one line with its result and counts; its whole output goes to a log file in
# build/logs/ (or $WENDRIMAR_LOG_DIR). The first stage that fails prints what failed in full (the
# failing tests' output, or the end of its log) and ends the run with exit 1.
#
# A new stage is one line at the bottom:  stage "NAME" COMMAND [ARG...]
# (a script, or a function here whose commands are joined with &&: `set -e` does not reach
# inside a stage's command). Its summary is its log's tally (ctest, googletest, ninja) or else
# the last line it prints.
set -euo pipefail
cd "$(dirname "$0")/.."

logs=${WENDRIMAR_LOG_DIR:-build/logs}
mkdir -p "$logs"
rm -f "$logs"/*.log
echo "full logs in $logs/"
stage_number=0

# The counts a stage's log shows: ctest's and googletest's tallies, or else its last line: ninja's
# steps, or the line that the scripts below end with to sum up what they did.
summarise() {
  local log=$1 status=$2 line
  if line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1) &&
     [ -n "$line" ]; then
    local failed total
    failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    if [ "$failed" -eq 0 ]; then echo "$total passed"; else echo "$failed of $total failed"; fi
  elif line=$(grep -E '^\[  PASSED  \] [0-9]+ tests?' "$log" | tail -n 1) && [ -n "$line" ]; then
    local passed failed
    passed=$(sed -E 's/^\[  PASSED  \] ([0-9]+).*/\1/' <<<"$line")
    failed=$(grep -E '^\[  FAILED  \] [0-9]+ tests?, listed below' "$log" | sed -E 's/^\[  FAILED  \] ([0-9]+).*/\1/')
    echo "$passed passed${failed:+, $failed failed}"
  else
    # A build ends with ninja's last step; a script with its own summing-up line.
    line=$(grep -v '^[[:space:]]*$' "$log" | tail -n 1 || true)
    if [[ $line == "ninja: no work to do"* ]]; then
      echo "up to date"
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      if [ "$status" -eq 0 ]; then
        echo "${BASH_REMATCH[2]} steps"
      else
        echo "stopped at step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
      fi
    else
      echo "$line"
    fi
  fi
}

# What a failed stage shows: every failing test's output when ctest ran, the build's first failed
# step onwards when ninja did, else the end of the log.
show_failure() {
  local log=$1 limit=400
  if grep -qE '^[0-9]+% tests passed, ' "$log"; then
    awk '
      /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = ($0 ~ /\*\*\*|Not Run/) }
      /^ +Start +[0-9]+: / { show = 0 }
      /^[0-9]+% tests passed, / { show = 1 }
      show' "$log" | head -n "$limit"
  elif grep -q '^FAILED: ' "$log"; then
    sed -n '/^FAILED: /,$p' "$log" | head -n "$limit"
  else
    tail -n 80 "$log"
  fi
}

# stage NAME COMMAND [ARG...]: runs the command with its output in a log of its own and prints
# "NAME: ok, COUNTS (SECONDS s)"; on a failure, what failed, and the run ends.
stage() {
  local name=$1 log start status=0 took counts
  shift
  stage_number=$((stage_number + 1))
  log="$logs/$(printf '%02d' "$stage_number")-$(tr -cs 'A-Za-z0-9+' '-' <<<"$name" | sed 's/-*$//').log"
  start=$(date +%s)
  "$@" >"$log" 2>&1 || status=$?
  took=$(($(date +%s) - start))
  counts=$(summarise "$log" "$status")
  if [ "$status" -eq 0 ]; then
    echo "$name: ok${counts:+, $counts} (${took} s)"
    return 0
  fi
  echo "$name: FAILED (exit $status after ${took} s)${counts:+: $counts}"
  echo "---- $log:"
  show_failure "$log"
  echo "---- the whole log: $log"
  exit 1
}

build_preset() {
  cmake --preset "$1" && cmake --build --preset "$1"
}

# The thread tests once more under ThreadSanitizer, which AddressSanitizer cannot stand in for:
# only the test program is built, and only the tests named "...ThreadTest", the main-thread
# dispatcher's, those of the two managers the direct network's thread reports to, the web
# client's worker, and the file and preference writers' threads.
thread_tests() {
  TSAN_OPTIONS="halt_on_error=1" build/tsan/wendrimar_tests \
    --gtest_filter='*ThreadTest.*:MainThreadDispatcher*:DirectAds*:ConsentsManager*:WebClientTest.*:FileStoreWriterTest.*:FileStoreBackgroundTest.*:SqlitePreferencesTest.AGrown*' \
    --gtest_brief=1
}

# One short pass of every benchmark program: a minimal time, not a measurement.
benchmarks() {
  shopt -s nullglob
  local benches=(build/release/bench/bench_*) bench
  if [ ${#benches[@]} -eq 0 ]; then
    echo "no benchmark programs in build/release/bench"
    return 1
  fi
  for bench in "${benches[@]}"; do
    "$bench" --benchmark_min_time=0.001 || { echo "${bench##*/} failed"; return 1; }
  done
  echo "${#benches[@]} benchmark programs ran"
}

stage "dependencies" bash scripts/install-deps.sh
stage "g++ ASan+UBSan build" build_preset dev
stage "g++ tests" ctest --preset dev
stage "clang ASan+UBSan build" build_preset clang
stage "clang tests" ctest --preset clang
stage "ThreadSanitizer build" build_preset tsan
stage "ThreadSanitizer thread tests" thread_tests
stage "fuzz build" build_preset fuzz
stage "fuzzing" bash scripts/fuzz.sh 5
stage "kills mid-run" bash scripts/sigkill.sh 3 build/dev/app/wendrimar
stage "release build" build_preset release
# The whole game, the library and the deaths for twenty seeds, in the optimised build (under a
# second a run).
stage "whole game, library and deaths, seeds 1-20" bash scripts/seeds.sh build/release/app/wendrimar $(seq 1 20)
stage "benchmarks" benchmarks
# The release program ends its process without a teardown once its files are written.
stage "release kills and ends" bash scripts/sigkill.sh 2
echo "all stages passed"
