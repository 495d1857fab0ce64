#!/usr/bin/env bash
# Builds the game on a fresh Debian machine and starts it: only the packages and the program
# the game needs (no tests, no benchmarks), in a build folder of its own (build-play/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-play"
"$top/scripts/deps.sh" play
QUADROLIX_BUILD_DIR="$build" QUADROLIX_TARGET=game "$top/scripts/build.sh" \
  -DQUADROLIX_TESTS=OFF -DQUADROLIX_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start this from a desktop session." >&2
  exit 1
fi
cd "$build/app"
exec ./quadrolix
