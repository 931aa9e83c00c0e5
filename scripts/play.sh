#!/usr/bin/env bash
# Builds the release program and plays the demo run. Extra arguments go to `wendrimar play`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target wendrimar
exec build/release/app/wendrimar play "$@"
