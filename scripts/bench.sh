#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, and runs them; arguments go to Google Benchmark.
# Without arguments every benchmark runs 5 times, interleaved (the stage frame in runs of its own, one
# process for each field size N), and the medians are reported. After each table the runner prints each subject's CPU time
# beside its floor ("<group>/floor", see bench/engine/ratio_main.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=ON >/dev/null
cmake --build "$build" --target vx_bench
if [ $# -eq 0 ]; then
  # The stage frame keeps one logged-in client (an engine) for the whole run, and only one engine
  # runs at a time: it runs after the others, which start and stop their own, and one stage (one N)
  # per process.
  runs=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
    --benchmark_report_aggregates_only=true)
  "$build/bench/vx_bench" "${runs[@]}" --benchmark_filter=-StageFrame
  for n in 30 120 480; do
    "$build/bench/vx_bench" "${runs[@]}" --benchmark_filter="^StageFrame/.*/$n\$"
  done
  exit 0
fi
exec "$build/bench/vx_bench" "$@"
