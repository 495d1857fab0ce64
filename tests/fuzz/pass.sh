#!/bin/sh
# Runs one fuzz target, already built, on its seed corpus.
#   tests/fuzz/pass.sh BUILD_DIR TARGET [RUNS] [SECONDS]
#     TARGET: decodieren, settings_file or hit_test; RUNS: a number of inputs (default 2000),
#     or "60s" for that many seconds; SECONDS: with a number of inputs, stop after this many
#     seconds all the same (the short pass of the test run keeps to its time on a busy machine).
# Exit code 77 when the target has not been built (no clang: ctest counts that as skipped).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
target=$2
runs=${3:-2000}
seconds=${4:-}
program=$build/${target}_fuzz
[ -x "$program" ] || { echo "$program not built (it needs clang++)" >&2; exit 77; }

case $runs in
*s) limit="-max_total_time=${runs%s}" ;;
*) limit="-runs=$runs${seconds:+ -max_total_time=$seconds}" ;;
esac

# New inputs go to a scratch folder; the seeds in the repository stay as they are.
work=$build/corpus-$target
mkdir -p "$work"
echo "== ${target}_fuzz $limit"
# shellcheck disable=SC2086 # $limit holds one or two options
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" $limit -max_len=65536 -artifact_prefix="$build/crash-$target-" \
    -print_final_stats=1 "$work" "$here/corpus/$target" 2>"$build/$target.log"; then
    tail -40 "$build/$target.log" >&2
    exit 1
fi
grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::peak_rss_mb)|cov:' "$build/$target.log" |
    tail -3
