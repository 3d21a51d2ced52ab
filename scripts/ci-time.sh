#!/usr/bin/env bash
# Times CI as it runs on a two-core machine: clones the repository at HEAD into
# a fresh temporary folder (no build tree, no compiler cache to lean on), runs
# .ci/run there pinned to two cores and prints the minutes it took.
#
#   scripts/ci-time.sh           # cores 0 and 1
#   CI_TIME_CORES=2,3 scripts/ci-time.sh
#
# Only committed work is measured. The exit status is that of .ci/run.
set -uo pipefail

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel) || exit 1
cores=${CI_TIME_CORES:-0,1}
head=$(git -C "$repo" rev-parse --short HEAD) || exit 1

scratch=$(mktemp -d "${TMPDIR:-/tmp}/corvane-ci-time.XXXXXX") || exit 1
# Searchable by others like any checkout: some tests start the build's fake
# programs as another user.
chmod 755 "$scratch" || exit 1
trap 'rm -rf "$scratch"' EXIT INT TERM

git clone --quiet --no-hardlinks "$repo" "$scratch/src" || exit 1
git -C "$scratch/src" checkout --quiet --detach "$head" || exit 1

echo "ci-time: .ci/run at $head on cores $cores in $scratch/src"
start=$(date +%s)
# A compiler cache would hide the cost a fresh CI machine pays.
CCACHE_DISABLE=1 taskset -c "$cores" "$scratch/src/.ci/run"
status=$?
end=$(date +%s)

# The ten longest build steps, the first place to look when the total grows.
log="$scratch/src/build/test/.ninja_log"
if [ -f "$log" ]; then
    echo "ci-time: the ten longest build steps (seconds):"
    awk 'NR > 1 { printf "%8.1f %s\n", ($2 - $1) / 1000, $4 }' "$log" | sort -rn | head -n 10
fi

secs=$((end - start))
printf 'ci-time: .ci/run %s after %d:%02d minutes (%d s) on cores %s\n' \
    "$([ $status -eq 0 ] && echo passed || echo "failed ($status)")" \
    $((secs / 60)) $((secs % 60)) "$secs" "$cores"
exit $status
