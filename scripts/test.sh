#!/usr/bin/env bash
# Checks the include direction of the layers and the format of every C++ file, builds the test
# configuration (warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer, shared game and
# engine libraries), runs every test, then builds the release client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_layers.py
bash scripts/check_format.sh
# One compile job per 2 GB of available memory (at most one per core): a sanitized compile of the
# largest files takes nearly 3 GB, and a job count by cores alone ran this machine out of memory.
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
jobs=$(( available_kb / (2 * 1024 * 1024) ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 1 ] && jobs=1
build=build/test
# Line tables are enough for sanitizer stacks and keep the build about half the size of full -g.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DVX_SANITIZE=ON -DVX_WERROR=ON -DVX_TESTS=ON -DVX_SHARED_LIBS=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
# The shipped client: a release build, with the development tools compiled out, must build too.
release=build/release
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_WERROR=ON >/dev/null
cmake --build "$release" --target vxclient -j "$jobs"
