mkdir -p /usr/local/3proxy/conf
cat > /usr/local/3proxy/conf/3proxy.cfg <<EOF_3PROXY
#!/bin/3proxy
config /usr/local/3proxy/conf/3proxy.cfg
timeouts 1 5 30 60 180 1800 15 60
$SOCKS5_USER
log /usr/local/3proxy/logs/3proxy.log
logformat "L{\"time_unix\":%t, \"proxy\":{\"type:\":\"%N\", \"port\":%p}, \"error\":{\"code\":\"%E\"}, \"auth\":{\"user\":\"%U\"}, \"client\":{\"ip\":\"%C\", \"port\":%c}, \"server\":{\"ip\":\"%R\", \"port\":%r}, \"bytes\":{\"sent\":%O, \"received\":%I}, \"request\":{\"hostname\":\"%n\"}, \"message\":\"%T\"}"
auth $SOCKS5_AUTH_TYPE
socks -p$SOCKS5_PROXY_PORT
EOF_3PROXY
