#!/bin/sh
echo "Container startup"
exec /bin/3proxy /usr/local/3proxy/conf/3proxy.cfg
