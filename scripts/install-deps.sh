#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing: one line for each set of
# packages, the package manager's own output kept in a log that is shown only when it fails.
# Without root or apt-get it names the missing packages and stops.
set -euo pipefail

sets=(
  "compiler and build tools|g++ cmake ninja-build pkgconf ccache mold"
  "libraries|nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev librecast-dev libbullet-dev libpng-dev libcli11-dev libsqlite3-dev openssl"
  "test and benchmark libraries|libgtest-dev libgmock-dev libbenchmark-dev"
  "second compiler and fuzzing tools|clang libclang-rt-14-dev python3"
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing_in() {
  local p out=()
  for p in $1; do installed "$p" || out+=("$p"); done
  echo "${out[*]:-}"
}

all_missing=()
for set in "${sets[@]}"; do
  read -r -a m <<<"$(missing_in "${set#*|}")"
  all_missing+=("${m[@]}")
done
[ ${#all_missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "Missing Debian packages: ${all_missing[*]}" >&2
  echo "Install them as root: apt-get install ${all_missing[*]}" >&2
  exit 1
fi

log="$(mktemp -t wendrimar-install.XXXXXX.log)"
fail() {
  echo "$1 failed; the package manager said:" >&2
  tail -n 30 "$log" >&2
  echo "(whole log: $log)" >&2
  exit 1
}
apt-get update -qq >>"$log" 2>&1 || fail "apt-get update"
for set in "${sets[@]}"; do
  name="${set%%|*}"
  missing="$(missing_in "${set#*|}")"
  [ -z "$missing" ] && continue
  echo "Installing the $name: $missing"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >>"$log" 2>&1 ||
    fail "Installing the $name"
done
rm -f "$log"
