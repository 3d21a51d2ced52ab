#!/bin/sh
if [ ! -f /data/secret ]; then
    echo "ERROR: /data/secret not found — run configure_container first"
    exec tail -f /dev/null
fi
secret=$(tr -d '[:space:]' < /data/secret)
workers=$(grep -m 1 '^workers=' /data/tproxy-meta 2>/dev/null | cut -d= -f2-)
if [ -z "$workers" ]; then workers=1; fi

if [ ! -s /data/proxy-secret ]; then echo "[!] WARNING: /data/proxy-secret missing or empty"; fi
if [ ! -s /data/proxy-multi.conf ]; then echo "[!] WARNING: /data/proxy-multi.conf missing or empty"; fi
if [ ! -f /data/config.json ]; then echo "[!] WARNING: /data/config.json missing"; fi
if [ ! -f /data/Caddyfile ]; then echo "[!] WARNING: /data/Caddyfile missing"; fi

mkdir -p /data/caddy /data/site
export XDG_DATA_HOME=/data/caddy
export XDG_CONFIG_HOME=/data/caddy

internal_ip=$(hostname -i | awk '{print $1}')
# Empty when the program supplied no server address.
external_ip="$SERVER_IP_ADDRESS"
if [ -z "$external_ip" ]; then
    for echo_service in $ADDRESS_ECHO_1 $ADDRESS_ECHO_2; do
        external_ip=$(curl -s --max-time 5 "$echo_service" | tr -d '[:space:]')
        if [ -n "$external_ip" ]; then break; fi
    done
fi
NAT_ARG=""
if [ -n "$internal_ip" ] && [ -n "$external_ip" ] && [ "$internal_ip" != "$external_ip" ]; then NAT_ARG="--nat-info $internal_ip:$external_ip"; fi

# shellcheck disable=SC2086
mtproto-proxy -u root -p 8888 -H 2398 -S "$secret" --aes-pwd /data/proxy-secret -M "$workers" -C 60000 --allow-skip-dh $NAT_ARG /data/proxy-multi.conf &
proxy_pid=$!
tproxy-server -config /data/config.json &
server_pid=$!
caddy run --config /data/Caddyfile --adapter caddyfile &
caddy_pid=$!

# The three are started: the program's check may look.
echo corvane_start=launched

trap 'kill "$proxy_pid" "$server_pid" "$caddy_pid" 2>/dev/null; wait; exit 0' TERM INT
wait
