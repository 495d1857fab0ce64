#!/bin/sh
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each on its seed corpus.
#   tests/fuzz/run.sh [BUILD_DIR] [RUNS]      RUNS: a number of inputs (default 2000), or
#                                             "60s" for that many seconds per target.
# Exit code 77 when clang is not installed (ctest counts that as skipped).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build-fuzz}
runs=${2:-2000}
command -v clang++ >/dev/null 2>&1 || { echo "clang++ not found" >&2; exit 77; }

CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" >/dev/null

status=0
for target in decodieren settings_file hit_test; do
    "$here/pass.sh" "$build" "$target" "$runs" || status=1
done
exit $status
