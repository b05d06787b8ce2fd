#!/usr/bin/env bash
# Builds Release in build-release/ and runs every benchmark in bench/, then prints one table: each figure's
# median over the repetitions, the fastest and the slowest of them, and its goal where it has one. The
# figures are wall-clock times, so run it on a machine that is otherwise quiet.
#
#   scripts/bench.sh              all benchmarks, 5 repetitions each
#   REPS=9 scripts/bench.sh       more repetitions (the window's figures keep their own: 11 starts, 5 bursts)
#   FILTER=nrbf scripts/bench.sh  only the programs whose name holds FILTER
#
# The window's figures run the game under a virtual display (Xvfb) drawn by Mesa's software GL; where no
# Xvfb can start, their rows say "skipped" and why.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/deps.sh xvfb libgl1-mesa-dri || echo "no virtual display to install: the window's figures will be skipped" >&2
reps="${REPS:-5}"
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DDRAGONEGG_TESTS=OFF -DDRAGONEGG_BENCH=ON > /dev/null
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
# rows of their own for the window burst's frame rate and CPU share, then the ratios and the peak memory
# figures that compare two benchmarks. Google Benchmark's JSON puts one field on a line, which is all this
# reads.
awk '
  function text(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); return line }
  function number(line) { sub(/^[^:]*: /, "", line); sub(/,$/, "", line); return line + 0 }
  function add(name, v, u) {
    if (!(name in count)) order[++names] = name
    value[name, ++count[name]] = v
    unit[name] = u
  }
  /^    {$/ { name = ""; kind = ""; time = 0; tunit = ""; label = ""; mib = ""; wmib = ""; amib = ""; fps = ""
            cpu = ""; error = ""; next }
  /^      "run_name": / { name = text($0) }
  /^      "run_type": / { kind = text($0) }
  /^      "error_message": / { error = text($0) }
  /^      "real_time": / { time = number($0) }
  /^      "time_unit": / { tunit = text($0) }
  /^      "label": / { label = text($0) }
  /^      "peak_MiB": / { mib = number($0) }
  /^      "window_peak_MiB": / { wmib = number($0) }
  /^      "anchor_peak_MiB": / { amib = number($0) }
  /^      "presented_fps": / { fps = number($0) }
  /^      "cpu_percent": / { cpu = number($0) }
  /^    },?$/ {
    if (kind != "iteration" || name == "") next
    sub(/\/(real|manual)_time$/, "", name)
    gsub(/\/(iterations|repeats):[0-9]+/, "", name)
    if (error != "") {
      if (!(name in skipped)) { skipped[name] = error; skips[++nskips] = name }
      next
    }
    add(name, time, tunit)
    if (label ~ /^goal /) goal[name] = substr(label, 6)  # what follows "goal "
    if (mib != "" && mib > peak) peak = mib
    if (wmib != "" && wmib > windowPeak) windowPeak = wmib
    if (amib != "" && amib > anchorPeak) anchorPeak = amib
    if (fps != "") { add(name " frames presented a second", fps, "fps"); goal[name " frames presented a second"] = ">= 60" }
    if (cpu != "") { add(name " CPU, share of one core", cpu, "%"); goal[name " CPU, share of one core"] = "< 50" }
  }
  function median(name,   k, i, j, t, v) {
    k = count[name]
    for (i = 1; i <= k; ++i) v[i] = value[name, i]
    for (i = 2; i <= k; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    lo[name] = v[1]; hi[name] = v[k]
    return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
  }
  function ratio(label, over, under, target) {
    if ((over in m) && (under in m) && m[under] > 0)
      printf "%-60s %12.2f %12s %12s  %-4s  %s\n", label, m[over] / m[under], "", "", "x", target
  }
  END {
    printf "%-60s %12s %12s %12s  %-4s  %s\n", "figure", "median", "min", "max", "unit", "goal"
    for (i = 1; i <= names; ++i) {
      name = order[i]
      m[name] = median(name)
      printf "%-60s %12.3f %12.3f %12.3f  %-4s  %s\n", name, m[name], lo[name], hi[name], unit[name], goal[name]
    }
    ratio("headless start to exit / bare start", "BM_HeadlessStartToExit", "BM_VersionStartToExit", "< 2")
    if ("BM_HeadlessStartToExit" in m)
      printf "%-60s %12.1f %12s %12s  %-4s  %s\n", "headless peak memory (the most of any run)", peak, "", "", \
             "MiB", "< 20"
    anchor = "BM_MinimalWindowFirstFrame"
    ratio("window first frame / minimal SDL2 window", "BM_WindowFirstFrame/first_start:0", anchor, "< 1.3")
    ratio("window first frame, first start / minimal SDL2 window", "BM_WindowFirstFrame/first_start:1", anchor,
          "< 1.3")
    if (windowPeak > 0 && anchorPeak > 0) {
      printf "%-60s %12.1f %12s %12s  %-4s  %s\n", "window peak memory (the most of any run)", windowPeak, "", "", \
             "MiB", ""
      printf "%-60s %12.1f %12s %12s  %-4s  %s\n", "minimal SDL2 window peak memory", anchorPeak, "", "", "MiB", ""
      printf "%-60s %12.1f %12s %12s  %-4s  %s\n", "window peak memory over minimal SDL2 window", \
             windowPeak - anchorPeak, "", "", "MiB", "< 20"
    }
    for (i = 1; i <= nskips; ++i) printf "%-60s %s\n", skips[i], skipped[skips[i]]
  }' "$out"/*.json
