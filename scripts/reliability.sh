#!/usr/bin/env bash
# The reliability harness (scripts/reliability.py) with what it needs built first: the game, the save tool
# and the soak test in build/, and the save reader's fuzz target with clang in build-fuzz/ (clang is
# installed when it is missing).
#
#   scripts/reliability.sh [--short | --long] [PART ...]     # PART: kill damage disk fuzz clock soak
#
# --short (the default) is what CI runs; --long is the full form and takes hours.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
parts=()
# The parts named, leaving out the options and the values of those that take one.
skip=0
for a in "$@"; do
  if [ "$skip" -eq 1 ]; then skip=0; continue; fi
  case "$a" in
    --json | --seed | --jobs | --build | --fuzz-build) skip=1 ;;
    --*) ;;
    *) parts+=("$a") ;;
  esac
done
wants() { [ ${#parts[@]} -eq 0 ] || [[ " ${parts[*]} " == *" $1 "* ]]; }

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAGONEGG_TESTS=ON > /dev/null
cmake --build build -j"$jobs" --target dragonegg dragonegg-save test_scenes > /dev/null

if wants fuzz; then
  if ! command -v clang++ > /dev/null; then
    echo "Installing Debian packages: clang"
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang > /dev/null
  fi
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAGONEGG_FUZZ=ON \
    -DDRAGONEGG_BENCH=OFF > /dev/null
  cmake --build build-fuzz -j"$jobs" --target nrbf_fuzz_decode > /dev/null
fi

exec python3 scripts/reliability.py --jobs "$jobs" "$@"
