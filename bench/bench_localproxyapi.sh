#!/usr/bin/env bash
# wrk against the local proxy's control API: GET /api/v1/ping on one
# connection for 5 s, each request asking the (fake) privileged service about
# the engine. Target: at least 1000 requests/s, p99 at most 5 ms.
# Usage: bench_localproxyapi.sh <bench build folder>
set -euo pipefail
build=${1:-build/bench}
host="$build/bench/localproxyapihost"
[ -x "$host" ] || { echo "missing $host"; exit 1; }

tmp=$(mktemp -d)
fifo="$tmp/in"
mkfifo "$fifo"
"$host" < "$fifo" > "$tmp/out" 2> "$tmp/err" &
pid=$!
exec 3> "$fifo" # the host serves while this stays open
cleanup() { exec 3>&-; wait "$pid" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT

for _ in $(seq 1 200); do
    grep -q '^READY' "$tmp/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/err"; exit 1; }
    sleep 0.05
done
port=$(sed -n 's/^READY \([0-9]*\)$/\1/p' "$tmp/out")
[ -n "$port" ] || { echo "host did not start"; cat "$tmp/err"; exit 1; }

out=$(wrk -t1 -c1 -d5s --latency "http://127.0.0.1:$port/api/v1/ping")
echo "$out"
rps=$(awk '/^Requests\/sec:/ {print $2}' <<< "$out")
p99=$(awk '$1 == "99%" {print $2}' <<< "$out")
p99ms=$(awk -v v="$p99" 'BEGIN {
    if (v ~ /us$/) { sub(/us$/, "", v); print v / 1000 }
    else if (v ~ /ms$/) { sub(/ms$/, "", v); print v }
    else if (v ~ /s$/) { sub(/s$/, "", v); print v * 1000 }
    else print 1e9 }')
verdict=$(awk -v r="$rps" -v p="$p99ms" 'BEGIN { print (r >= 1000 && p <= 5) ? "met" : "NOT met" }')
echo "control API ping: $rps requests/s, p99 $p99ms ms (target >= 1000/s, <= 5 ms): $verdict"
