#!/usr/bin/env bash
# Fails, naming each file, when a C++ file differs from .clang-format (clang-format 14, the version
# scripts/setup.sh installs: another version formats some constructs differently).
# Usage: scripts/check_format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || { echo "check_format: $format is missing (run scripts/setup.sh)" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.inc')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" "$format" -i
  exit 0
fi
# One clang-format per file, so parallel output cannot interleave; each prints its name when it differs.
differ=$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" \
  sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$format" | sort)
if [ -n "$differ" ]; then
  echo "$differ" | sed 's/$/: differs from .clang-format (scripts\/check_format.sh --fix formats it)/'
  echo "format: $(echo "$differ" | wc -l) file(s) differ from .clang-format" >&2
  exit 1
fi
echo "format: every C++ file follows .clang-format"
