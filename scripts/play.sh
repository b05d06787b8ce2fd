#!/usr/bin/env bash
# Builds the game and opens its window. Extra arguments go to the game, for example
#   scripts/play.sh --headless --script scripts/demo.txt
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAGONEGG_TESTS=OFF -DDRAGONEGG_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)"
exec build/app/dragonegg "$@"
