#!/usr/bin/env bash
# scripts/check-includes.sh on a small tree of its own: each include that climbs out of its folder
# is refused and named with its file and line; includes that only look alike pass.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/web" "$tree/gameplay" "$tree/build/dev"

climbing=(
  'engine/a.cpp|#include "../gameplay/item_data.h"'
  'engine/web/b.h|#include <../../content/gameplay_scene.h>'
  'gameplay/c.cpp|  #  include "engine/../content/gameplay_scene.h"'
  'gameplay/d.h|#include"..//x.h"'
  'gameplay/e.cpp|#include "engine/.."'
)
for row in "${climbing[@]}"; do
  printf '// a file\n%s\n' "${row#*|}" >"$tree/${row%%|*}"
done
# Look-alikes, and a build folder that is not the sources.
printf '#include "engine/web/a..b.h"\n#include "gameplay/..hidden.h"\n// #include "../x.h"\n' \
  >"$tree/engine/web/fine.cpp"
printf '#include "../generated.h"\n' >"$tree/build/dev/generated.cpp"

status=0
out=$(bash "$check" "$tree" 2>&1) || status=$?
[ "$status" -eq 1 ] || { echo "expected exit 1, got $status: $out"; exit 1; }
for row in "${climbing[@]}"; do
  grep -qF "${row%%|*}:2:" <<<"$out" || { echo "not refused: ${row#*|} in ${row%%|*}"; echo "$out"; exit 1; }
done
if grep -qe fine.cpp -e generated.cpp <<<"$out"; then echo "refused a look-alike: $out"; exit 1; fi

rm "$tree"/engine/a.cpp "$tree"/engine/web/b.h "$tree"/gameplay/*
bash "$check" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }
echo "ok"
