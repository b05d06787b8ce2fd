#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAGONEGG_TESTS=OFF -DDRAGONEGG_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)"
if [ $# -eq 0 ]; then set -- --headless --script scripts/demo.txt; fi
exec build/app/dragonegg "$@"
