#!/usr/bin/env bash
# Configures and builds Quadrolix (the packages must be there: scripts/deps.sh).
# QUADROLIX_BUILD_DIR picks the build folder (default build/), QUADROLIX_TARGET one target
# (default: everything); further arguments go to cmake's configure step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QUADROLIX_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
target=()
[ -n "${QUADROLIX_TARGET:-}" ] && target=(--target "$QUADROLIX_TARGET")
cmake --build "$build" --parallel "$(nproc)" "${target[@]}"
