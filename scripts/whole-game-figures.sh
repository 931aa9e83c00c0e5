#!/usr/bin/env bash
# The whole game's figures, as a regression would show them: builds the benchmark preset (an
# optimised build), plays content/scripts/whole-game.play with the whole-game benchmark and prints
# simulated seconds per wall second, the frame time percentiles (the frames where the player moves
# apart) with the rooms of the slowest frames, the program's whole wall time and the peak of its
# own memory, each beside its goal.
# Usage: scripts/whole-game-figures.sh [RUNS]   (each run plays the whole game twice; default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1}"
case "$runs" in ''|*[!0-9]*|0) echo "usage: $0 [RUNS], RUNS a whole number from 1" >&2; exit 2 ;; esac
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_whole_game_bench wendrimar >/dev/null
out="$(mktemp -t wendrimar-figures.XXXXXX)"
trap 'rm -f "$out"' EXIT
build/bench/bench/bench_whole_game_bench --benchmark_repetitions="$runs" \
  --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
rows = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
def each(name):
    return [b for b in rows if b["name"].startswith(name)]
frames, process = each("BM_WholeGameFrames"), each("BM_WholeGameProcess")
for i, (f, p) in enumerate(zip(frames, process), 1):
    if len(frames) > 1:
        print(f"run {i}")
    print(f"  simulated seconds per wall second  {f['simulated_s_per_wall_s']:10.1f}   (frame loop; process start left out)")
    print(f"  frames                             {f['frames']:10.0f}")
    print(f"  frame time median                  {f['median_frame_us']:10.1f} us")
    print(f"  frame time median, player moving   {f['median_moving_frame_us']:10.1f} us   ({f['moving_frames']:.0f} frames)")
    print(f"  frame time 99th percentile         {f['p99_frame_us']:10.1f} us")
    print(f"  frame time maximum                 {f['max_frame_ms']:10.2f} ms")
    print(f"  slowest frames                     {f.get('label', '').removeprefix('worst: ')}")
    print(f"  whole process wall time            {p['process_wall_s']:10.2f} s    (goal 0.3 s: {p['process_of_goal']:.2f} of it)")
    print(f"  peak memory                        {p['peak_memory_mib']:10.1f} MiB  (goal 64 MiB: {p['peak_memory_of_goal']:.2f} of it)")
PY
