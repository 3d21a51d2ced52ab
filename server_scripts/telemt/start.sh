#!/bin/sh
echo "Container startup (Telemt)"
if [ ! -f /data/config.toml ]; then
    echo "ERROR: /data/config.toml not found — run configure_container first"
    exec tail -f /dev/null
fi
mkdir -p /data/tlsfront
# The proxy starts now: the program's check may look.
echo corvane_start=launched
exec telemt /data/config.toml
