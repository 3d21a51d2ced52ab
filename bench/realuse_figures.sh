#!/bin/bash
# The real-use journeys' timer-probe figures for the program a user runs: the
# journeys of the sanitizer build (build/test) drive the Release program
# (build/release, as `make run` builds it) instead of their own, and the
# worst lateness of each step is printed, first with the empty caches of a
# first start, then again with the shader caches the first round filled (a
# later start). The machine should be quiet.
# Usage: bench/realuse_figures.sh [ctest -R pattern]
set -eu
cd "$(dirname "$0")/.."
pattern=${1:-realuse_}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target vadevodive
[ -d build/test/tests/realuse ] || { echo "build the sanitizer tree first: make test"; exit 1; }
cmake --build build/test --target all
cd build/test
shots="$PWD/realuse-shots"
program="$PWD/../release/app/vadevodive"
run() { CORVANE_REALUSE_PROGRAM="$program" "$@" ctest -L realuse -R "$pattern" --output-on-failure || true; }
report() {
    echo "Worst GUI-thread lateness per step, $1 (Release program; shots in $shots):"
    cat "$shots"/*-probe.txt
    rm -f "$shots"/*-probe.txt
}
rm -f "$shots"/*-probe.txt
run env
report "first start: every journey with empty caches"
# One round fills a cache kept across journeys, the next one is measured.
cache=$(mktemp -d "${TMPDIR:-/tmp}/realuse-cache.XXXXXX")
trap 'rm -rf "$cache"' EXIT
run env CORVANE_REALUSE_CACHE="$cache" >/dev/null
rm -f "$shots"/*-probe.txt
run env CORVANE_REALUSE_CACHE="$cache"
report "later start: the shader caches filled by an earlier round"
