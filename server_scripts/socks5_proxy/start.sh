#!/bin/sh
echo "Container startup"
# The proxy starts now: the program's check may look.
echo corvane_start=launched
exec 3proxy /usr/local/3proxy/conf/3proxy.cfg
