#!/usr/bin/env bash
# Builds everything on a fresh Debian machine and runs every test. The window tests start
# virtual X displays of their own, so no desktop is needed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" test
"$top/scripts/build.sh"
cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)"
