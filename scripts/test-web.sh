#!/usr/bin/env bash
# Builds the browser version and plays it in the system's headless chromium (tests/web). Fails,
# never skips, when the browser or the toolchain cannot be had.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
# The same code under node: the unit suite and seeded watch games against the native binary.
scripts/test-web-node.sh
# The leaderboard tests use the real service; the upload test has the native game keep a game.
cmake --build build/release --target cratelune_lb cratelune -j"${JOBS:-$(nproc)}"
command -v chromium >/dev/null || command -v chromium-browser >/dev/null || [ -n "${CHROMIUM:-}" ] || {
  echo "test-web: NO CHROMIUM: the browser tests cannot run on this machine" >&2
  exit 1
}
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
# A minute of a watch game, alone so that no other test shares the CPU: it prints the frame rate.
(cd tests/web && node --test watch-fps.mjs)
