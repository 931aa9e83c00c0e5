#!/usr/bin/env bash
# Kills the game at random moments of a run and checks that every file is whole afterwards: each
# JSON file parses (the progress file, the game-services file, the metadata cache, every line of
# the analytics record), each picture is a whole PNG, the preference store passes SQLite's check,
# and the next start (first scene, menu; then the hotel, which reads the navigation cache) reads
# them without finding anything damaged, and exits 0. Two runs are killed, ROUNDS times each: the
# demo, and the whole game on the sample documents served locally (the game-services file and the
# downloaded pictures are written on the way).
#
#   scripts/sigkill.sh [ROUNDS] [PROGRAM]    defaults: 20 rounds, build/release/app/wendrimar
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
program=${2:-build/release/app/wendrimar}
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

demo=(play --demo --quiet)
whole_game=(play --script content/scripts/whole-game.play --quiet --serve content/remote)

# Every file a killed run leaves, read as its kind says. Hidden files are the temporaries of a
# write the kill cut short, which no reader takes for the file itself.
check_files() {
  python3 - "$1" <<'EOF'
import json, pathlib, sqlite3, struct, sys, zlib

def check_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    at = 8
    while True:
        if at + 12 > len(data):
            raise ValueError("cut short before IEND")
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        end = at + 12 + length
        if end > len(data):
            raise ValueError(f"cut short inside a {kind!r} chunk")
        (crc,) = struct.unpack(">I", data[end - 4:end])
        if zlib.crc32(data[at + 4:end - 4]) != crc:
            raise ValueError(f"bad checksum in a {kind!r} chunk")
        at = end
        if kind == b"IEND":
            break
    if at != len(data):
        raise ValueError("bytes after IEND")

root = pathlib.Path(sys.argv[1])
faults = []
for path in sorted(root.rglob("*")):
    if not path.is_file() or path.name.startswith("."):
        continue
    try:
        if path.suffix == ".json":
            json.loads(path.read_text(encoding="utf-8"))
        elif path.suffix == ".jsonl":
            text = path.read_text(encoding="utf-8")
            if text and not text.endswith("\n"):
                raise ValueError("its last line is cut short")
            for line in text.splitlines():
                json.loads(line)
        elif path.suffix == ".png":
            check_png(path.read_bytes())
        elif path.suffix == ".sqlite":
            with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
                verdict = db.execute("PRAGMA quick_check").fetchone()[0]
            if verdict != "ok":
                raise ValueError(verdict)
    except Exception as e:
        faults.append(f"{path.relative_to(root)}: {e}")
if faults:
    print("\n".join(faults))
    sys.exit(1)
EOF
}

# The next starts read every file the killed run may have been writing. (Not the killed script's
# own continuation: that expects what a finished run leaves, which a killed one may not.)
check_next_start() {
  local err
  for start in "--frames 90" "--scene Gameplay --frames 30"; do
    # shellcheck disable=SC2086
    err=$("$program" play --quiet --data-dir "$data" $start 2>&1 >/dev/null) || {
      echo "the run after it ($start) failed: $err"
      return 1
    }
    if grep -q -e damaged -e "progress file" <<<"$err"; then
      echo "the run after it ($start) found damage: $err"
      return 1
    fi
  done
}

# kill_rounds NAME FRESH_ONE_IN ARG...: how long an undisturbed run takes here, then ROUNDS runs
# killed at a moment drawn from that span, each followed by the checks. One run in FRESH_ONE_IN
# starts with --fresh, the others go on from what the killed one left.
kill_rounds() {
  local name=$1 fresh_one_in=$2 start full_ms round fresh pid delay_ms status killed=0 fault
  shift 2
  start=$(date +%s%N)
  "$program" "$@" --fresh --data-dir "$data" >/dev/null
  full_ms=$((($(date +%s%N) - start) / 1000000))
  [ "$full_ms" -gt 0 ] || full_ms=1

  for round in $(seq 1 "$rounds"); do
    fresh=""
    [ $((RANDOM % fresh_one_in)) -eq 0 ] && fresh="--fresh"
    "$program" "$@" $fresh --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    delay_ms=$(((RANDOM * 32768 + RANDOM) % full_ms))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    # 128 + SIGKILL: the kill came before the run ended by itself.
    [ "$status" -eq 137 ] && killed=$((killed + 1))

    if ! fault=$(check_files "$data") || ! fault=$(check_next_start); then
      echo "$name, round $round: after a kill at ${delay_ms} ms of ${full_ms} ms:" >&2
      echo "$fault" >&2
      exit 1
    fi
  done
  echo "sigkill $name: $rounds rounds over ${full_ms} ms, $killed killed mid-run, every file whole after each"
}

kill_rounds demo 3 "${demo[@]}"
# The whole game's script begins at a first start.
kill_rounds "whole game" 1 "${whole_game[@]}"
echo "sigkill: $((2 * rounds)) rounds, every file whole after each kill"
