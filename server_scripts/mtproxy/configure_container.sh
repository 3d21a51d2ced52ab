mkdir -p /data
curl -s $TG_PROXY_SECRET_URL -o /data/proxy-secret
curl -s $TG_PROXY_CONFIG_URL -o /data/proxy-multi.conf

# A stored secret is kept across reinstalls so that shared links stay valid.
if [ "$MTPROXY_REGENERATE_SECRET" = "1" ]; then
    secret=$(openssl rand -hex 16)
elif [ -n "$MTPROXY_SECRET" ]; then
    secret="$MTPROXY_SECRET"
elif [ -f /data/secret ]; then
    secret=$(tr -d '[:space:]' < /data/secret)
else
    secret=$(openssl rand -hex 16)
fi
if ! printf '%s' "$secret" | grep -Eqx '[0-9a-fA-F]{32}'; then
    secret=$(openssl rand -hex 16)
fi
printf '%s\n' "$secret" > /data/secret

public_ip=""
for echo_service in $ADDRESS_ECHO_1 $ADDRESS_ECHO_2 $ADDRESS_ECHO_3; do
    public_ip=$(curl -s --max-time 5 "$echo_service" | tr -d '[:space:]')
    if [ -n "$public_ip" ]; then break; fi
done
link_host="$MTPROXY_PUBLIC_HOST"
if [ -z "$link_host" ]; then link_host="$public_ip"; fi
port="$MTPROXY_PORT"

padded_secret="dd$secret"
faketls_secret=""
if [ "$MTPROXY_TRANSPORT_MODE" = "faketls" ] && [ -n "$MTPROXY_TLS_DOMAIN" ]; then
    faketls_secret="ee$secret$(printf '%s' "$MTPROXY_TLS_DOMAIN" | od -An -v -tx1 | tr -d ' \n')"
fi

cat > /data/mtproxy-meta <<EOF_META
mode=$MTPROXY_TRANSPORT_MODE
domain=$MTPROXY_TLS_DOMAIN
tag=$MTPROXY_TAG
additional=$MTPROXY_ADDITIONAL_SECRETS
workers_mode=$MTPROXY_WORKERS_MODE
workers=$MTPROXY_WORKERS
nat_enabled=$MTPROXY_NAT_ENABLED
nat_internal=$MTPROXY_NAT_INTERNAL_IP
nat_external=$MTPROXY_NAT_EXTERNAL_IP
public_host=$MTPROXY_PUBLIC_HOST
EOF_META

link_secret="$padded_secret"
if [ "$MTPROXY_TRANSPORT_MODE" = "faketls" ] && [ -n "$faketls_secret" ]; then link_secret="$faketls_secret"; fi
query="server=$link_host&port=$port&secret=$link_secret"

echo "[*] MTProxy configuration"
echo "[*] Secret:    $secret"
echo "[*] FakeTLS:   $faketls_secret"
echo "[*] tg:// link:   tg://proxy?$query"
echo "[*] $TG_LINK_HOST link:    https://$TG_LINK_HOST/proxy?$query"
