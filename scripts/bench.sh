#!/usr/bin/env bash
# Builds Release in build-release/ and runs every benchmark in bench/, then prints one table: each figure's
# median over the repetitions, the fastest and the slowest of them, and its goal where it has one. The
# figures are wall-clock times, so run it on a machine that is otherwise quiet.
#
#   scripts/bench.sh              all benchmarks, 5 repetitions each
#   REPS=9 scripts/bench.sh       more repetitions
#   FILTER=nrbf scripts/bench.sh  only the programs whose name holds FILTER
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
reps="${REPS:-5}"
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DDRAGONEGG_TESTS=OFF > /dev/null
cmake --build build-release -j"$jobs" > /dev/null

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for program in build-release/bench/bench_*; do
  name="$(basename "$program")"
  case "$name" in *"${FILTER:-}"*) ;; *) continue ;; esac
  echo "running ${name#bench_} ..." >&2
  "$program" --benchmark_repetitions="$reps" --benchmark_out="$out/$name.json" --benchmark_out_format=json > /dev/null
done

# One row per benchmark from its repetitions (the aggregates are left out: the spread is worked out here),
# then the start-up ratio and the peak memory from two rows of the start-up program. Google Benchmark's
# JSON puts one field on a line, which is all this reads.
awk '
  function text(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); return line }
  function number(line) { sub(/^[^:]*: /, "", line); sub(/,$/, "", line); return line + 0 }
  /^    {$/ { name = ""; kind = ""; time = 0; tunit = ""; label = ""; mib = ""; next }
  /^      "run_name": / { name = text($0) }
  /^      "run_type": / { kind = text($0) }
  /^      "real_time": / { time = number($0) }
  /^      "time_unit": / { tunit = text($0) }
  /^      "label": / { label = text($0) }
  /^      "peak_MiB": / { mib = number($0) }
  /^    },?$/ {
    if (kind != "iteration" || name == "") next
    sub(/\/(real|manual)_time$/, "", name)
    if (!(name in count)) order[++names] = name
    n = ++count[name]
    value[name, n] = time
    unit[name] = tunit
    if (label ~ /^goal /) goal[name] = substr(label, 6)  # what follows "goal "
    if (mib != "" && mib > peak) peak = mib
  }
  function median(name,   k, i, j, t, v) {
    k = count[name]
    for (i = 1; i <= k; ++i) v[i] = value[name, i]
    for (i = 2; i <= k; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    lo[name] = v[1]; hi[name] = v[k]
    return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
  }
  END {
    printf "%-52s %12s %12s %12s  %-4s  %s\n", "figure", "median", "min", "max", "unit", "goal"
    for (i = 1; i <= names; ++i) {
      name = order[i]
      m[name] = median(name)
      printf "%-52s %12.3f %12.3f %12.3f  %-4s  %s\n", name, m[name], lo[name], hi[name], unit[name], goal[name]
    }
    bare = "BM_VersionStartToExit"; run = "BM_HeadlessStartToExit"
    if ((bare in m) && (run in m) && m[bare] > 0) {
      printf "%-52s %12.2f %12s %12s  %-4s  %s\n", "headless start to exit / bare start", m[run] / m[bare], "", "", \
             "x", "< 2"
      printf "%-52s %12.1f %12s %12s  %-4s  %s\n", "headless peak memory (the most of any run)", peak, "", "", \
             "MiB", "< 20"
    }
  }' "$out"/*.json
