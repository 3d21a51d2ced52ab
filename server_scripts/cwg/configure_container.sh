mkdir -p /opt/corvane/cwg
cd /opt/corvane/cwg || exit 1
server_priv_key=$(cwg genkey)
echo "$server_priv_key" > /opt/corvane/cwg/wireguard_server_private_key.key
server_pub_key=$(echo "$server_priv_key" | cwg pubkey)
echo "$server_pub_key" > /opt/corvane/cwg/wireguard_server_public_key.key
psk=$(cwg genpsk)
echo "$psk" > /opt/corvane/cwg/wireguard_psk.key
cat > /opt/corvane/cwg/cwg0.conf <<CWGCONF
[Interface]
PrivateKey = $server_priv_key
Address = $CWG_SUBNET_IP/$WIREGUARD_SUBNET_CIDR
ListenPort = $CWG_SERVER_PORT
Jc = $JUNK_PACKET_COUNT
Jmin = $JUNK_PACKET_MIN_SIZE
Jmax = $JUNK_PACKET_MAX_SIZE
S1 = $INIT_PACKET_JUNK_SIZE
S2 = $RESPONSE_PACKET_JUNK_SIZE
S3 = $COOKIE_REPLY_PACKET_JUNK_SIZE
S4 = $TRANSPORT_PACKET_JUNK_SIZE
H1 = $INIT_PACKET_MAGIC_HEADER
H2 = $RESPONSE_PACKET_MAGIC_HEADER
H3 = $UNDERLOAD_PACKET_MAGIC_HEADER
H4 = $TRANSPORT_PACKET_MAGIC_HEADER
HeaderProtectionKey = $HEADER_PROTECTION_KEY
ContentPaddingAddition = $CONTENT_PADDING_ADDITION
RekeyAfterTime = $REKEY_AFTER_TIME
RekeyTimeout = $REKEY_TIMEOUT
RejectAfterTime = $REJECT_AFTER_TIME
KeepaliveTimeout = $KEEPALIVE_TIMEOUT
MaxHandshakeAttempts = $MAX_HANDSHAKE_ATTEMPTS
RandomTrailers = $RANDOM_TRAILERS
DisableCookies = $DISABLE_COOKIES
# I1 = $SPECIAL_JUNK_1
# I2 = $SPECIAL_JUNK_2
# I3 = $SPECIAL_JUNK_3
# I4 = $SPECIAL_JUNK_4
# I5 = $SPECIAL_JUNK_5
CWGCONF
# Every parameter is optional: one left empty leaves no line behind.
sed -i '/^[^=]*= *$/d' /opt/corvane/cwg/cwg0.conf
