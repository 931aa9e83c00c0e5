#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Without root or apt-get it names the missing packages and stops.
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  libcpp-httplib-dev librecast-dev libbullet-dev libstb-dev libgtest-dev libgmock-dev
  libbenchmark-dev libcli11-dev libsqlite3-dev openssl ccache mold clang libclang-rt-14-dev
  python3)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
