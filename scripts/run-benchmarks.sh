#!/usr/bin/env bash
# Runs every benchmark program of a bench build and every bench/bench_*.sh
# script against it, each to its end whatever the others do, then lists the
# ones that failed; the exit status is 1 when any did.
#
#   scripts/run-benchmarks.sh [build folder]     (default: build/bench)
set -u
build=${1:-build/bench}
cd "$(dirname "$0")/.." || exit 2
failed=()
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $b"
    "$b" || failed+=("$b (exit $?)")
done
for s in bench/bench_*.sh; do
    [ -f "$s" ] || continue
    echo "== $s"
    bash "$s" "$build" || failed+=("$s (exit $?)")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "== ${#failed[@]} benchmark(s) failed:"
    printf '   %s\n' "${failed[@]}"
    exit 1
fi
echo "== every benchmark ran to its end"
