#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libasio-dev libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libssl-dev openssl ca-certificates
)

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
