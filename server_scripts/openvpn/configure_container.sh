cat > /opt/corvane/openvpn/server.conf <<EOF_SERVER_CONFIG
port $OPENVPN_PORT
proto $OPENVPN_TRANSPORT_PROTO
dev tun
ca /opt/corvane/openvpn/ca.crt
cert /opt/corvane/openvpn/CorvaneReq.crt
key /opt/corvane/openvpn/CorvaneReq.key
dh /opt/corvane/openvpn/dh.pem
server $OPENVPN_SUBNET_IP $OPENVPN_SUBNET_MASK
ifconfig-pool-persist ipp.txt
duplicate-cn
keepalive 10 120
$OPENVPN_NCP_DISABLE
cipher $OPENVPN_CIPHER
data-ciphers $OPENVPN_CIPHER
auth $OPENVPN_HASH
user nobody
group nobody
persist-key
persist-tun
crl-verify /opt/corvane/openvpn/crl.pem
status openvpn-status.log
management 127.0.0.1 7505
verb 1
tls-server
tls-version-min 1.2
$OPENVPN_TLS_AUTH
$OPENVPN_ADDITIONAL_SERVER_CONFIG
EOF_SERVER_CONFIG
