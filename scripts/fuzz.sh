#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a given time, one process per target.
#
#   scripts/fuzz.sh [-j PARALLEL] [SECONDS] [TARGET ...]
#
# SECONDS per target, default 60. TARGETs by name (table, packet, ...), default every
# fuzz/<name>_fuzz.cpp. -j runs that many targets at once (default 1, at most 4).
#
# Each run reads the checked-in seeds of fuzz/corpus/<target> and writes what it adds to
# build/fuzz/runs/<target>/corpus; a crashing, leaking, undefined or slow input is kept as
# build/fuzz/runs/<target>/crash-* (leak-*, timeout-*, oom-*) with the run's log beside it. Every
# finding is a fault to fix: add the input to fuzz/corpus/<target>/ with the fix, so the test build
# replays it from then on. The summary lists each target's executions and coverage; the exit code is 1
# when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

parallel=1
if [ "${1:-}" = "-j" ]; then
  parallel=$2
  shift 2
fi
if ! [[ "$parallel" =~ ^[1-4]$ ]]; then
  echo "fuzz: -j takes 1 to 4" >&2
  exit 2
fi
seconds=60
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do
    f=${f#fuzz/}
    targets+=("${f%_fuzz.cpp}")
  done
fi
for t in "${targets[@]}"; do
  if [ ! -f "fuzz/${t}_fuzz.cpp" ]; then
    echo "fuzz: no target '$t' (fuzz/${t}_fuzz.cpp)" >&2
    exit 2
  fi
done

bash scripts/setup.sh fuzz

build=build/fuzz
# The instrumentation goes on every library, not only the targets, so it is set as the build's flags.
# clang 14: -fsanitize=undefined includes the function check, and together with the fuzzer's coverage
# instrumentation its prologue data breaks the build ("Cannot represent a difference across
# sections"). -fno-sanitize=function must therefore come after the sanitizer list: that is why
# VX_SANITIZE (which adds its list after these flags) stays off here and the list is given in full.
sanitize="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined"
# The compile-time host coverage check (app/handling/host_coverage.cpp) takes more constant-evaluation
# steps than clang's default of 1,048,576 allows (g++'s default limit is far higher).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -fconstexpr-steps=16777216" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVX_SANITIZE=OFF -DVX_WERROR=OFF -DVX_TESTS=OFF -DVX_FUZZ=ON >/dev/null
cmake --build "$build" -j 4 --target "${targets[@]/#/fuzz_}"

# The XML target writes each input to a file: keep that in memory when the machine allows.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}

run_one() {
  local t=$1
  local dir="$build/runs/$t"
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  local rc=0
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/" "$dir/corpus" "fuzz/corpus/$t" >"$dir/log" 2>&1 || rc=$?
  echo "$rc" >"$dir/rc"
}

pids=()
for t in "${targets[@]}"; do
  echo "fuzz: $t for ${seconds} s"
  run_one "$t" &
  pids+=($!)
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait

failed=0
printf '%-10s %12s %10s %8s %8s  %s\n' target executions exec/s cov ft result
for t in "${targets[@]}"; do
  dir="$build/runs/$t"
  log="$dir/log"
  rc=$(cat "$dir/rc")
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  artifacts=$(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' -o -name 'slow-unit-*' \) | sort)
  result="no finding"
  if [ "$rc" != 0 ] || [ -n "$artifacts" ]; then
    failed=1
    result="FINDING (exit $rc): ${artifacts:-see $log}"
  fi
  printf '%-10s %12s %10s %8s %8s  %s\n' "$t" "${execs:--}" "${speed:--}" "${cov:--}" "${ft:--}" "$result"
done
exit $failed
