#!/usr/bin/env bash
# Builds the Debian package: build-release/dragonegg_<version>_<arch>.deb (installs the build packages first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DDRAGONEGG_TESTS=OFF -DDRAGONEGG_BENCH=OFF > /dev/null
cmake --build build-release -j"$(nproc)" > build-release/build.log 2>&1 || { cat build-release/build.log; exit 1; }
(cd build-release && cpack -G DEB > /dev/null)
ls build-release/dragonegg_*.deb
