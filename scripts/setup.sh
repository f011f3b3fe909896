#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Safe to run again.
# Optional sets are installed only when named: scripts/setup.sh fuzz (clang's libFuzzer and
# sanitizer runtimes, for scripts/fuzz.sh).
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libasio-dev libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libssl-dev openssl ca-certificates libmimalloc-dev
  clang-format-14
)

declare -A optional=(
  [fuzz]="clang-14 libclang-rt-14-dev llvm-14"
)
for set in "$@"; do
  if [ -z "${optional[$set]+x}" ]; then
    echo "setup: unknown package set '$set' (known: ${!optional[*]})" >&2
    exit 2
  fi
  read -r -a extra <<<"${optional[$set]}"
  packages+=("${extra[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
