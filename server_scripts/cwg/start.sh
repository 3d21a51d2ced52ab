#!/bin/bash
echo "Container startup"

# Interfaces and rules are rebuilt at every start of the container.
cwg-quick down /opt/corvane/cwg/cwg0.conf
if [ -f /opt/corvane/cwg/cwg0.conf ]; then cwg-quick up /opt/corvane/cwg/cwg0.conf; fi
# The interface is rebuilt: the program's check may look now.
echo corvane_start=launched

iptables -A INPUT -i cwg0 -j ACCEPT
iptables -A FORWARD -i cwg0 -j ACCEPT
iptables -A OUTPUT -o cwg0 -j ACCEPT
iptables -A FORWARD -i cwg0 -o eth0 -s $CWG_SUBNET_IP/$WIREGUARD_SUBNET_CIDR -j ACCEPT
iptables -A FORWARD -i cwg0 -o eth1 -s $CWG_SUBNET_IP/$WIREGUARD_SUBNET_CIDR -j ACCEPT
iptables -A FORWARD -m state --state ESTABLISHED,RELATED -j ACCEPT
iptables -t nat -A POSTROUTING -s $CWG_SUBNET_IP/$WIREGUARD_SUBNET_CIDR -o eth0 -j MASQUERADE
iptables -t nat -A POSTROUTING -s $CWG_SUBNET_IP/$WIREGUARD_SUBNET_CIDR -o eth1 -j MASQUERADE

tail -f /dev/null
