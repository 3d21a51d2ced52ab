#!/usr/bin/env bash
# wrk against the local proxy's control API: GET /api/v1/ping on one
# connection for 5 s, each request asking the (fake) privileged service about
# the engine. Target: at least 1000 requests/s, p99 at most 5 ms.
# The baseline, in the same run and with the same wrk settings: nginx on
# loopback answering every request with a fixed {"status":"ok"}; the ratios of
# the two are printed last. Exits 1 when the target is not met.
# Usage: bench_localproxyapi.sh <bench build folder>
set -euo pipefail
build=${1:-build/bench}
host="$build/bench/localproxyapihost"
[ -x "$host" ] || { echo "missing $host"; exit 1; }
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx_bin" ] || { echo "missing nginx (nginx-light, see scripts/install-deps.sh)"; exit 1; }

tmp=$(mktemp -d)
fifo="$tmp/in"
mkfifo "$fifo"
"$host" < "$fifo" > "$tmp/out" 2> "$tmp/err" &
pid=$!
exec 3> "$fifo" # the host serves while this stays open
nginx_pid=
cleanup() {
    if [ -n "$nginx_pid" ]; then
        kill "$nginx_pid" 2>/dev/null || true
        wait "$nginx_pid" 2>/dev/null || true
    fi
    exec 3>&-
    wait "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

for _ in $(seq 1 200); do
    grep -q '^READY' "$tmp/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/err"; exit 1; }
    sleep 0.05
done
port=$(sed -n 's/^READY \([0-9]*\)$/\1/p' "$tmp/out")
[ -n "$port" ] || { echo "host did not start"; cat "$tmp/err"; exit 1; }

# wrk's 99% latency in milliseconds.
p99_ms() {
    local p99
    p99=$(awk '$1 == "99%" {print $2}' <<< "$1")
    awk -v v="$p99" 'BEGIN {
        if (v ~ /us$/) { sub(/us$/, "", v); print v / 1000 }
        else if (v ~ /ms$/) { sub(/ms$/, "", v); print v }
        else if (v ~ /s$/) { sub(/s$/, "", v); print v * 1000 }
        else print 1e9 }'
}

out=$(wrk -t1 -c1 -d5s --latency "http://127.0.0.1:$port/api/v1/ping")
echo "$out"
rps=$(awk '/^Requests\/sec:/ {print $2}' <<< "$out")
p99ms=$(p99_ms "$out")
verdict=$(awk -v r="$rps" -v p="$p99ms" 'BEGIN { print (r >= 1000 && p <= 5) ? "met" : "NOT met" }')
echo "control API ping: $rps requests/s, p99 $p99ms ms (target >= 1000/s, <= 5 ms): $verdict"

# The baseline: nginx as this user, one process in the foreground, every file
# it writes inside $tmp, on a free loopback port (tried again if taken meanwhile).
mkdir -p "$tmp/nginx"
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
nginx_port=
for _ in 1 2 3 4 5; do
    candidate=$(free_port)
    cat > "$tmp/nginx/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
pid $tmp/nginx/nginx.pid;
error_log $tmp/nginx/error.log;
events { worker_connections 64; }
http {
    access_log $tmp/nginx/access.log;
    client_body_temp_path $tmp/nginx/body;
    proxy_temp_path $tmp/nginx/proxy;
    fastcgi_temp_path $tmp/nginx/fastcgi;
    uwsgi_temp_path $tmp/nginx/uwsgi;
    scgi_temp_path $tmp/nginx/scgi;
    server {
        listen 127.0.0.1:$candidate;
        location / {
            default_type application/json;
            return 200 '{"status":"ok"}';
        }
    }
}
CONF
    # Not given the host's input: the host would serve on while nginx held it open.
    "$nginx_bin" -p "$tmp/nginx" -e "$tmp/nginx/error.log" -c "$tmp/nginx/nginx.conf" 3>&- &
    nginx_pid=$!
    for _ in $(seq 1 100); do
        kill -0 "$nginx_pid" 2>/dev/null || break
        curl -fsS -o /dev/null "http://127.0.0.1:$candidate/api/v1/ping" 2>/dev/null && { nginx_port=$candidate; break; }
        sleep 0.05
    done
    [ -n "$nginx_port" ] && break
    kill "$nginx_pid" 2>/dev/null || true
    wait "$nginx_pid" 2>/dev/null || true
    nginx_pid=
done
[ -n "$nginx_port" ] || { echo "nginx did not start"; cat "$tmp/nginx/error.log" 2>/dev/null; exit 1; }

base=$(wrk -t1 -c1 -d5s --latency "http://127.0.0.1:$nginx_port/api/v1/ping")
echo "$base"
base_rps=$(awk '/^Requests\/sec:/ {print $2}' <<< "$base")
base_p99ms=$(p99_ms "$base")
echo "nginx fixed reply: $base_rps requests/s, p99 $base_p99ms ms"
awk -v r="$rps" -v br="$base_rps" -v p="$p99ms" -v bp="$base_p99ms" 'BEGIN {
    printf "ratio control API / nginx: requests/s %.2fx, p99 %.2fx\n", r / br, p / bp }'
# The target is checked after the baseline, so a miss still shows both.
[ "$verdict" = met ] || { echo "bench_localproxyapi: target NOT met"; exit 1; }
