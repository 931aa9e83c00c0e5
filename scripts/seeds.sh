#!/usr/bin/env bash
# Plays, for each seed given, each in a fresh data folder of its own: the whole game on the sample
# documents served locally (every run must reach the finish with its leaderboard score), and the
# two scripts that cross the library from the checkpoint of room 50 (library.play, deaths.play),
# whose key cubes and monster's round come from the seed's draws.
# A failing run prints the script's last words, and the sweep ends with exit 1.
#   bash scripts/seeds.sh PROGRAM SEED...
set -uo pipefail
cd "$(dirname "$0")/.."
program=$1
shift
runs=0
failed=0
play() {
  local name=$1 seed=$2 data out
  shift 2
  data=$(mktemp -d -t wendrimar-seed.XXXXXX)
  runs=$((runs + 1))
  if out=$("$program" play --script "content/scripts/$name.play" --data-dir "$data" --fresh \
             --quiet --seed "$seed" "$@" 2>&1); then
    echo "seed $seed $name: finished"
  else
    echo "seed $seed $name: FAILED: $(tail -n 1 <<<"$out")"
    failed=$((failed + 1))
  fi
  rm -rf "$data"
}
for seed in "$@"; do
  play whole-game "$seed" --serve content/remote
  play library "$seed" --from-checkpoint 50 --scene Gameplay
  play deaths "$seed" --from-checkpoint 50 --scene Gameplay
done
if [ "$failed" -ne 0 ]; then
  echo "$failed of $runs runs did not finish"
  exit 1
fi
echo "$# seeds finished the whole game, the library and the deaths"
