#!/usr/bin/env bash
# Plays the whole game once for each seed given, each in a fresh data folder of its own, on the
# sample documents served locally: every run must reach the finish with its leaderboard score.
# A failing seed prints the script's last words, and the sweep ends with exit 1.
#   bash scripts/seeds.sh PROGRAM SEED...
set -uo pipefail
cd "$(dirname "$0")/.."
program=$1
shift
failed=0
for seed in "$@"; do
  data=$(mktemp -d -t wendrimar-seed.XXXXXX)
  if out=$("$program" play --script content/scripts/whole-game.play --data-dir "$data" --fresh \
             --quiet --serve content/remote --seed "$seed" 2>&1); then
    echo "seed $seed: finished"
  else
    echo "seed $seed: FAILED: $(tail -n 1 <<<"$out")"
    failed=$((failed + 1))
  fi
  rm -rf "$data"
done
if [ "$failed" -ne 0 ]; then
  echo "$failed of $# seeds did not finish the whole game"
  exit 1
fi
echo "$# seeds finished the whole game"
