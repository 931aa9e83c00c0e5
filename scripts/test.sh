#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# with g++ and again with clang; then a short fuzzing round of every reader of outside input and
# a few rounds of killing the game mid-run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
cmake --preset clang >/dev/null
cmake --build --preset clang
ctest --preset clang
bash scripts/fuzz.sh 5
bash scripts/sigkill.sh 3 build/dev/app/wendrimar
