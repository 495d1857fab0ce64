#!/usr/bin/env bash
# Builds Quadrolix on a fresh Debian machine and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start this from a desktop session." >&2
  exit 1
fi
cd "$top/build/app"
exec ./quadrolix
