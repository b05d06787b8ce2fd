#!/usr/bin/env bash
# Builds everything and runs every test. With SANITIZE=1 the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer, with the asserts kept, in build-sanitize/. With ASSERTS=1 (and no SANITIZE) it is
# an optimised build with the asserts kept, in build-asserts/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAGONEGG_TESTS=ON)
if [ "${SANITIZE:-0}" = 1 ]; then
  dir=build-sanitize
  flags+=(-DDRAGONEGG_SANITIZE=ON -DDRAGONEGG_ASSERTS=ON -DDRAGONEGG_BENCH=OFF)
elif [ "${ASSERTS:-0}" = 1 ]; then
  dir=build-asserts
  flags+=(-DDRAGONEGG_ASSERTS=ON -DDRAGONEGG_BENCH=OFF)
fi
cmake -S . -B "$dir" "${flags[@]}" > /dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir" && ctest --output-on-failure -j"$(nproc)"
