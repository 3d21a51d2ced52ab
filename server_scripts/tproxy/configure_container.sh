mkdir -p /data/site /data/caddy
# A stored secret is kept across reinstalls so that shared links stay valid.
if [ "$TPROXY_REGENERATE_SECRET" = "1" ]; then
    secret=$(openssl rand -hex 16)
elif [ -n "$TPROXY_SECRET" ]; then
    secret="$TPROXY_SECRET"
elif [ -f /data/secret ]; then
    secret=$(tr -d '[:space:]' < /data/secret)
else
    secret=$(openssl rand -hex 16)
fi
if ! printf '%s' "$secret" | grep -Eqx '[0-9a-fA-F]{32}'; then
    secret=$(openssl rand -hex 16)
fi

hostname="$TPROXY_HOSTNAME"
email="$TPROXY_ACME_EMAIL"
carrier="$TPROXY_CARRIER_MODE"
if [ -z "$carrier" ]; then carrier="https"; fi
workers="$TPROXY_WORKERS"
if [ -z "$workers" ]; then workers=1; fi
https_port="$TPROXY_HTTPS_PORT"
if [ -z "$https_port" ]; then https_port=443; fi
http_port="$TPROXY_HTTP_PORT"
if [ -z "$http_port" ]; then http_port=80; fi

if [ -z "$hostname" ] || [ -z "$email" ]; then
    echo "[!] ERROR: TPROXY_HOSTNAME and TPROXY_ACME_EMAIL are required"
    exit 1
fi

printf '%s\n' "$secret" > /data/secret
chmod 600 /data/secret
cat > /data/tproxy-meta <<EOF_META
hostname=$hostname
email=$email
carrier=$carrier
workers=$workers
http_port=$http_port
https_port=$https_port
EOF_META

# The decoy page differs per host and secret.
page_id=$(printf '%s%s' "$hostname" "$secret" | sha256sum | cut -c1-12)
cat > /data/site/index.html <<EOF_PAGE
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>$hostname</title>
<style>
body { font-family: Georgia, serif; margin: 12% auto; max-width: 36em; color: #222; }
h1 { font-weight: normal; font-size: 1.4em; }
p { line-height: 1.5; color: #555; }
</style>
</head>
<body>
<h1>$hostname</h1>
<p>This host is reserved. Ref $page_id.</p>
</body>
</html>
EOF_PAGE

cat > /data/config.json <<EOF_CONFIG
{
  "public_hostname": "$hostname",
  "listen": "127.0.0.1:8080",
  "admin_listen": "127.0.0.1:8081",
  "public_dir": "/data/site",
  "profiles_file": "/data/profiles.json",
  "enable_pprof": false
}
EOF_CONFIG

rm -f /data/profiles.json
cat > /data/profiles.json <<EOF_PROFILES
{
  "profiles": [
    {
      "name": "default",
      "secret": "$secret",
      "backend": "127.0.0.1:2398",
      "carrier_mode": "$carrier"
    }
  ]
}
EOF_PROFILES
chmod 0400 /data/profiles.json

curl -s --max-time 15 $TG_PROXY_SECRET_URL -o /data/proxy-secret
curl -s --max-time 15 $TG_PROXY_CONFIG_URL -o /data/proxy-multi.conf
if [ ! -s /data/proxy-secret ]; then echo "[!] WARNING: proxy-secret download failed or empty"; fi
if [ ! -s /data/proxy-multi.conf ]; then echo "[!] WARNING: proxy-multi.conf download failed or empty"; fi

cat > /data/Caddyfile <<EOF_CADDY
{
	email $email
	admin off
	servers {
		protocols h1 h2
		timeouts {
			read_header 10s
			read_body 60s
		}
	}
}

$hostname {
	reverse_proxy 127.0.0.1:8080 {
		transport http {
			read_timeout 40s
			write_timeout 40s
		}
		header_up X-Forwarded-For {remote_host}
		header_up X-Forwarded-Proto {scheme}
		header_up X-Forwarded-Host {host}
	}
}
EOF_CADDY

query="server=$hostname&secret=$secret"
echo "[*] Secret:    $secret"
echo "[*] Hostname:  $hostname"
echo "[*] tg:// link:   tg://webproxy?$query"
echo "[*] $TG_LINK_HOST link:    https://$TG_LINK_HOST/webproxy?$query"
