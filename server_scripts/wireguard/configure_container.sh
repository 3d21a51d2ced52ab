mkdir -p /opt/corvane/wireguard
cd /opt/corvane/wireguard || exit 1
server_priv_key=$(wg genkey)
echo "$server_priv_key" > /opt/corvane/wireguard/wireguard_server_private_key.key
server_pub_key=$(echo "$server_priv_key" | wg pubkey)
echo "$server_pub_key" > /opt/corvane/wireguard/wireguard_server_public_key.key
psk=$(wg genpsk)
echo "$psk" > /opt/corvane/wireguard/wireguard_psk.key
cat > /opt/corvane/wireguard/wg0.conf <<WGCONF
[Interface]
PrivateKey = $server_priv_key
Address = $WIREGUARD_SUBNET_IP/$WIREGUARD_SUBNET_CIDR
ListenPort = $WIREGUARD_SERVER_PORT
WGCONF
