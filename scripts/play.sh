#!/usr/bin/env bash
# Builds the release program and plays the demo run: rooms 1 to 6 on a fresh start, the
# continuation at the checkpoint on the next run (--fresh starts over). Extra arguments go to
# `wendrimar play`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target wendrimar
exec build/release/app/wendrimar play --demo "$@"
