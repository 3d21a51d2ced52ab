mkdir -p /opt/corvane/cwg
cd /opt/corvane/cwg || exit 1
server_priv_key=$(wg genkey)
echo "$server_priv_key" > /opt/corvane/cwg/wireguard_server_private_key.key
server_pub_key=$(echo "$server_priv_key" | wg pubkey)
echo "$server_pub_key" > /opt/corvane/cwg/wireguard_server_public_key.key
psk=$(wg genpsk)
echo "$psk" > /opt/corvane/cwg/wireguard_psk.key
cat > /opt/corvane/cwg/wg0.conf <<CWGCONF
[Interface]
PrivateKey = $server_priv_key
Address = $CWG_SUBNET_IP/$WIREGUARD_SUBNET_CIDR
ListenPort = $CWG_SERVER_PORT
Jc = $JUNK_PACKET_COUNT
Jmin = $JUNK_PACKET_MIN_SIZE
Jmax = $JUNK_PACKET_MAX_SIZE
S1 = $INIT_PACKET_JUNK_SIZE
S2 = $RESPONSE_PACKET_JUNK_SIZE
H1 = $INIT_PACKET_MAGIC_HEADER
H2 = $RESPONSE_PACKET_MAGIC_HEADER
H3 = $UNDERLOAD_PACKET_MAGIC_HEADER
H4 = $TRANSPORT_PACKET_MAGIC_HEADER
# I1 = $SPECIAL_JUNK_1
# I2 = $SPECIAL_JUNK_2
# I3 = $SPECIAL_JUNK_3
# I4 = $SPECIAL_JUNK_4
# I5 = $SPECIAL_JUNK_5
CWGCONF
