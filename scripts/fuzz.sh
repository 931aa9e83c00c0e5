#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a while on the seed corpus in fuzz/corpus/. New inputs it finds stay in
# build/fuzz/corpus/; a crash leaves its input in build/fuzz/artifacts/ and fails the run (add the
# input to fuzz/corpus/<target>/ once the fault is mended, so it stays a regression case).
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
  targets=(progress_file number_text cipher_text script_parser nav_cache remote_document picture)
fi
mkdir -p build/fuzz/artifacts
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t"
  echo "fuzz $t: ${seconds} s"
  ASAN_OPTIONS=detect_leaks=1 build/fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/$t-" "build/fuzz/corpus/$t" "fuzz/corpus/$t" 2>&1 |
    grep -E '^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|INFO: Running)' || true
  # grep hides the stream; the fuzzer's own status decides.
  if [ "${PIPESTATUS[0]}" -ne 0 ]; then echo "fuzz $t: failed (see build/fuzz/artifacts/)" >&2; exit 1; fi
done
