echo "[*] Corvane Telemt: configure script start"
mkdir -p /data/tlsfront

# A stored secret is kept across reinstalls so that shared links stay valid.
if [ "$TELEMT_REGENERATE_SECRET" = "1" ]; then
    secret=$(openssl rand -hex 16)
elif [ -n "$TELEMT_SECRET" ]; then
    secret="$TELEMT_SECRET"
elif [ -f /data/secret ]; then
    secret=$(tr -d '[:space:]' < /data/secret)
else
    secret=$(openssl rand -hex 16)
fi
if ! printf '%s' "$secret" | grep -Eqx '[0-9a-fA-F]{32}'; then
    secret=$(openssl rand -hex 16)
fi

{
    echo "### Corvane Telemt — generated"
    echo "[general]"
    echo "use_middle_proxy = $TELEMT_USE_MIDDLE_PROXY"
    echo "log_level = \"normal\""
    if [ -n "$TELEMT_TAG" ]; then echo "ad_tag = \"$TELEMT_TAG\""; fi
    if [ -n "$TELEMT_MIDDLE_PROXY_NAT_IP" ]; then echo "middle_proxy_nat_ip = \"$TELEMT_MIDDLE_PROXY_NAT_IP\""; fi
    echo ""
    echo "[general.modes]"
    echo "classic = false"
    echo "secure = $TELEMT_TOML_SECURE"
    echo "tls = $TELEMT_TOML_TLS"
    echo ""
    echo "[general.links]"
    echo "show = \"*\""
    if [ -n "$TELEMT_PUBLIC_HOST" ]; then echo "public_host = \"$TELEMT_PUBLIC_HOST\""; fi
    echo "public_port = $TELEMT_PORT"
    echo ""
    echo "[server]"
    echo "port = $TELEMT_PORT"
    echo ""
    echo "[server.api]"
    echo "enabled = true"
    echo "listen = \"0.0.0.0:9091\""
    echo "whitelist = [\"127.0.0.0/8\"]"
    echo ""
    echo "[[server.listeners]]"
    echo "ip = \"0.0.0.0\""
    echo ""
    echo "[censorship]"
    echo "tls_domain = \"$TELEMT_TLS_DOMAIN\""
    echo "mask = $TELEMT_MASK"
    echo "tls_emulation = $TELEMT_TLS_EMULATION"
    echo "tls_front_dir = \"/data/tlsfront\""
    echo ""
    echo "[access.users]"
    echo "$TELEMT_USER_NAME = \"$secret\""
    number=0
    for extra in $(echo "$TELEMT_ADDITIONAL_SECRETS" | tr ',' ' '); do
        if printf '%s' "$extra" | grep -Eqx '[0-9a-fA-F]{32}'; then
            number=$((number + 1))
            echo "extra_$number = \"$extra\""
        fi
    done
} > /data/config.toml

printf '%s\n' "$secret" > /data/secret
chmod 600 /data/secret || true

# Telemt itself is started by the start script.
echo "[*] Telemt configuration"
echo "[*] Secret:    $secret"
echo "[*] tg:// link:   "
echo "[*] $TG_LINK_HOST link:    "
