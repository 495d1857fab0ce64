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

case $runs in
*s) limit="-max_total_time=${runs%s}" ;;
*) limit="-runs=$runs" ;;
esac

status=0
for target in decodieren settings_file hit_test; do
    # New inputs go to a scratch folder; the seeds in the repository stay as they are.
    work=$build/corpus-$target
    mkdir -p "$work"
    echo "== ${target}_fuzz $limit"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/${target}_fuzz" "$limit" -max_len=65536 -artifact_prefix="$build/crash-$target-" \
        -print_final_stats=1 "$work" "$here/corpus/$target" 2>"$build/$target.log"; then
        status=1
        tail -40 "$build/$target.log" >&2
    fi
    grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::peak_rss_mb)|cov:' "$build/$target.log" |
        tail -3
done
exit $status
