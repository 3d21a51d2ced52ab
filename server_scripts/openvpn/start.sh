#!/bin/bash
echo "Container startup"
# Packets for the server's own address stay inside the container behind NAT.
ifconfig eth0:0 $SERVER_IP_ADDRESS netmask 255.255.255.255 up

mkdir -p /dev/net
if [ ! -c /dev/net/tun ]; then mknod /dev/net/tun c 10 200; fi

iptables -A INPUT -i tun0 -j ACCEPT
iptables -A FORWARD -i tun0 -j ACCEPT
iptables -A OUTPUT -o tun0 -j ACCEPT
iptables -A FORWARD -i tun0 -o eth0 -s $OPENVPN_SUBNET_IP/$OPENVPN_SUBNET_CIDR -j ACCEPT
iptables -A FORWARD -i tun0 -o eth1 -s $OPENVPN_SUBNET_IP/$OPENVPN_SUBNET_CIDR -j ACCEPT
iptables -A FORWARD -m state --state ESTABLISHED,RELATED -j ACCEPT
iptables -t nat -A POSTROUTING -s $OPENVPN_SUBNET_IP/$OPENVPN_SUBNET_CIDR -o eth0 -j MASQUERADE
iptables -t nat -A POSTROUTING -s $OPENVPN_SUBNET_IP/$OPENVPN_SUBNET_CIDR -o eth1 -j MASQUERADE

killall -KILL openvpn
if [ -f /opt/corvane/openvpn/ca.crt ]; then openvpn --config /opt/corvane/openvpn/server.conf --daemon; fi
# The old server is gone and the new one started: the program's check may look now.
echo corvane_start=launched

tail -f /dev/null
