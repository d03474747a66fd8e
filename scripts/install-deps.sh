#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, if any are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libx11-dev zlib1g-dev libcurl4-openssl-dev
  libvorbis-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

# A fresh desktop often runs its automatic updates at first boot: wait for apt's locks (up to
# about ten minutes) instead of failing at once. apt waits for the dpkg lock by itself; the lists
# lock of "update" it does not, so a lock failure is retried here.
lock_wait_seconds=600
apt_get() {
  local waited=0 log status
  log=$(mktemp)
  while true; do
    status=0
    $sudo apt-get -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@" 2>"$log" || status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ] || ! grep -q "Could not get lock\|Unable to acquire\|Unable to lock" "$log" ||
       [ "$waited" -ge "$lock_wait_seconds" ]; then
      rm -f "$log"
      return "$status"
    fi
    echo "Another package manager holds apt's lock; waiting..." >&2
    sleep 10
    waited=$((waited + 10))
  done
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
