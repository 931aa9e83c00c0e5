#!/usr/bin/env bash
# Refuses any include that climbs out of its folder ("../x.h", "engine/../gameplay/x.h"): the
# layers' include roots are what keep an include against the build order from compiling, and a
# relative path steps around them. Every include names its file from its layer's root instead.
#
#   scripts/check-includes.sh [ROOT]    default: the source tree this script is in
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
found=$(find . \( -path ./build -o -path ./.git -o -path ./.cache \) -prune -o -type f \
          \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.inc' \) \
          -print0 |
        xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\.(/|[">])' |
        sed 's|^\./||' || true)
if [ -n "$found" ]; then
  echo "includes that climb out of their folder with \"..\":" >&2
  echo "$found" >&2
  echo "Name the file from its layer's root instead (#include \"shared/item_data.h\"): the" >&2
  echo "layers' include roots then refuse an include against the build order (docs/engine.md)." >&2
  exit 1
fi
echo "includes: none climbs out of its folder"
