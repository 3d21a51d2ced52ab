#!/bin/bash
# The real-use journeys' timer-probe figures for the program a user runs: the
# journeys of the sanitizer build (build/test) drive the Release program
# (build/release, as `make run` builds it) instead of their own, and the
# worst lateness of each step is printed. The machine should be quiet.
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
rm -f "$shots"/*-probe.txt
CORVANE_REALUSE_PROGRAM="$PWD/../release/app/vadevodive" \
    ctest -L realuse -R "$pattern" --output-on-failure || true
echo "Worst GUI-thread lateness per step (Release program; shots in $shots):"
cat "$shots"/*-probe.txt
