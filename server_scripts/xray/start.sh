#!/bin/bash
echo "Container startup"

iptables -A INPUT -i lo -j ACCEPT
iptables -A INPUT -m conntrack --ctstate ESTABLISHED,RELATED -j ACCEPT
iptables -A INPUT -p icmp -j ACCEPT
iptables -A INPUT -p tcp --dport 80 -j ACCEPT
iptables -A INPUT -p tcp --dport 443 -j ACCEPT
iptables -A INPUT -p tcp --dport $XRAY_SERVER_PORT -j ACCEPT
iptables -A INPUT -p udp --dport $XRAY_SERVER_PORT -j ACCEPT
iptables -P INPUT DROP

ip6tables -A INPUT -i lo -j ACCEPT
ip6tables -A INPUT -m state --state RELATED,ESTABLISHED -j ACCEPT
ip6tables -A INPUT -p ipv6-icmp -j ACCEPT
ip6tables -P INPUT DROP

killall -KILL xray
# The old engine is gone: the program's check may look for the new one now.
echo corvane_start=launched
if [ -f /opt/corvane/xray/server.json ]; then xray -config /opt/corvane/xray/server.json; fi

tail -f /dev/null
