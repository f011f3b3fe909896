#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, and runs them; arguments go to Google Benchmark.
# Without arguments every benchmark runs 5 times, interleaved, and the medians are reported. After the
# table the runner prints each subject's CPU time beside its floor ("<group>/floor", see
# bench/engine/ratio_main.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=ON >/dev/null
cmake --build "$build" --target vx_bench
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
fi
exec "$build/bench/vx_bench" "$@"
