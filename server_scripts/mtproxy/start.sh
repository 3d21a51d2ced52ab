#!/bin/sh
echo "Container startup"
secret=$(tr -d '[:space:]' < /data/secret 2>/dev/null)
if [ -z "$secret" ]; then
    echo "ERROR: /data/secret not found — run configure_container first"
    exec tail -f /dev/null
fi

TAG_ARG=""
if [ -n "$MTPROXY_TAG" ]; then TAG_ARG="-P $MTPROXY_TAG"; fi
DOMAIN_ARG=""
if [ "$MTPROXY_TRANSPORT_MODE" = "faketls" ] && [ -n "$MTPROXY_TLS_DOMAIN" ]; then DOMAIN_ARG="--domain $MTPROXY_TLS_DOMAIN"; fi
EXTRA_ARGS=""
for extra in $(echo "$MTPROXY_ADDITIONAL_SECRETS" | tr ',' ' '); do EXTRA_ARGS="$EXTRA_ARGS -S $extra"; done

NAT_ARG=""
NAT_VALUE="$MTPROXY_NAT_INTERNAL_IP:$MTPROXY_NAT_EXTERNAL_IP"
if [ "$MTPROXY_NAT_ENABLED" = "1" ] && [ -n "$MTPROXY_NAT_INTERNAL_IP" ] && [ -n "$MTPROXY_NAT_EXTERNAL_IP" ]; then
    NAT_ARG="--nat-info $NAT_VALUE"
else
    internal_ip=$(hostname -i | awk '{print $1}')
    external_ip=""
    for echo_service in $ADDRESS_ECHO_1 $ADDRESS_ECHO_2; do
        external_ip=$(curl -s --max-time 5 "$echo_service" | tr -d '[:space:]')
        if [ -n "$external_ip" ]; then break; fi
    done
    if [ -n "$internal_ip" ] && [ -n "$external_ip" ] && [ "$internal_ip" != "$external_ip" ]; then NAT_ARG="--nat-info $internal_ip:$external_ip"; fi
fi

# The proxy starts now: the program's check may look.
echo corvane_start=launched
# The optional arguments are lists of words on purpose.
# shellcheck disable=SC2086
exec mtproto-proxy -u root -p 2398 -H "$MTPROXY_PORT" -S "$secret" $EXTRA_ARGS --aes-pwd /data/proxy-secret -M "$MTPROXY_WORKERS" -C 60000 --allow-skip-dh $NAT_ARG $TAG_ARG $DOMAIN_ARG /data/proxy-multi.conf
