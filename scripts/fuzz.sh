#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a while on the seed corpus in fuzz/corpus/. Every `fuzz/<target>_fuzz.cpp` is a target.
# New inputs it finds stay in build/fuzz/corpus/; a crash, a leak or an input that takes longer
# than 10 s leaves its input in build/fuzz/artifacts/ and fails the run (add the input to
# fuzz/corpus/<target>/ once the fault is mended, so it stays a regression case). Each target's
# whole output is kept in build/fuzz/logs/<target>.log.
#
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]    default: 5 seconds, every target
#   e.g. scripts/fuzz.sh 1800 nav_cache           half an hour on the navigation cache
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*_fuzz.cpp; do
    name=${src#fuzz/}
    targets+=("${name%_fuzz.cpp}")
  done
fi
mkdir -p build/fuzz/artifacts build/fuzz/logs
total=0
for t in "${targets[@]}"; do
  program=build/fuzz/fuzz/fuzz_$t
  [ -x "$program" ] || { echo "fuzz $t: no program $program (no fuzz/${t}_fuzz.cpp?)" >&2; exit 1; }
  mkdir -p "build/fuzz/corpus/$t"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  log=build/fuzz/logs/$t.log
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$program" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" \
    "build/fuzz/corpus/$t" "${seeds[@]}" >"$log" 2>&1 || status=$?
  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  if [ "$status" -ne 0 ]; then
    echo "fuzz $t: failed after ${runs:-?} runs (input in build/fuzz/artifacts/, log $log):" >&2
    grep -E -A 40 '^==[0-9]+==ERROR|^SUMMARY|ALARM|^.*runtime error' "$log" | head -n 80 >&2 ||
      tail -n 40 "$log" >&2
    exit 1
  fi
  echo "fuzz $t: ${seconds} s, ${runs:-0} runs, no crash"
  total=$((total + ${runs:-0}))
done
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $total runs, no crash"
