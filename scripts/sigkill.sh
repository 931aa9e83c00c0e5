#!/usr/bin/env bash
# Kills the game at random moments of a demo run and checks that the next run finds every file
# whole: the progress file parses, and the next start (first scene, menu) reads the preference
# store and the progress file without finding anything damaged, and exits 0.
#
#   scripts/sigkill.sh [ROUNDS] [PROGRAM]    defaults: 20 rounds, build/release/app/wendrimar
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
program=${2:-build/release/app/wendrimar}
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# How long an undisturbed demo takes here, so that the kills fall inside a run.
start=$(date +%s%N)
"$program" play --demo --fresh --quiet --data-dir "$data" >/dev/null
full_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$full_ms" -gt 0 ] || full_ms=1

for round in $(seq 1 "$rounds"); do
  fresh=""
  [ $((RANDOM % 3)) -eq 0 ] && fresh="--fresh"
  "$program" play --demo $fresh --quiet --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  delay_ms=$((RANDOM % full_ms))
  sleep "$(printf '0.%03d' "$delay_ms")" 2>/dev/null || sleep "$((delay_ms / 1000))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if [ -e "$data/metaProgressData.json" ] &&
     ! python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$data/metaProgressData.json"; then
    echo "round $round: the progress file is not whole after a kill at ${delay_ms} ms" >&2
    exit 1
  fi
  # The next start reads every file the killed run may have been writing. (Not the demo's own
  # continuation: that expects the room a finished demo reaches, which a killed one may not.)
  err=$("$program" play --quiet --data-dir "$data" --frames 90 2>&1 >/dev/null) || {
    echo "round $round: the run after a kill at ${delay_ms} ms failed: $err" >&2
    exit 1
  }
  if grep -q -e damaged -e "progress file" <<<"$err"; then
    echo "round $round: the run after a kill at ${delay_ms} ms found damage: $err" >&2
    exit 1
  fi
done
echo "sigkill: $rounds rounds, every file whole after each kill"
