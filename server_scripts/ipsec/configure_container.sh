export PATH="/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"

if [ ! -e /dev/ppp ]; then
    echo "Warning: /dev/ppp is missing, so IPsec/L2TP mode may not work. Use IKEv2 or IPsec/XAuth mode instead."
fi

# The interface of the default route: route first, then ip, else eth0.
net_iface=$(route 2>/dev/null | awk '$1 == "default" { last = NF; print $last; exit }')
if [ -z "$net_iface" ]; then
    net_iface=$(ip -4 route list 0/0 2>/dev/null | awk '{ for (i = 1; i < NF; i++) if ($i == "dev") { print $(i + 1); exit } }')
fi
if [ -z "$net_iface" ]; then net_iface=eth0; fi

mkdir -p /opt/src /opt/corvane/ikev2/clients

ike_algs="aes256-sha2,aes128-sha2,aes256-sha1,aes128-sha1,aes256-sha2;modp2048,aes128-sha1;modp2048"
phase2_algs="aes_gcm-null,aes128-sha1,aes256-sha1,aes256-sha2_512,aes128-sha2,aes256-sha2"
# CoreOS kernels lack SHA2-512 for ESP.
if uname -r | grep -qi coreos; then phase2_algs=${phase2_algs/,aes256-sha2_512/}; fi

cat > /etc/ipsec.conf <<EOF_IPSEC
version 2.0

config setup
  virtual-private=%v4:10.0.0.0/8,%v4:192.168.0.0/16,%v4:172.16.0.0/12,%v4:!$IPSEC_VPN_L2TP_NET,%v4:!$IPSEC_VPN_XAUTH_NET
  uniqueids=no

conn shared
  left=%defaultroute
  leftid=$SERVER_IP_ADDRESS
  right=%any
  encapsulation=yes
  authby=secret
  pfs=yes
  rekey=no
  keyingtries=5
  dpddelay=30
  dpdtimeout=120
  dpdaction=clear
  ikev2=never
  ike=$ike_algs
  phase2alg=$phase2_algs
  ikelifetime=24h
  salifetime=24h
  sha2-truncbug=$IPSEC_VPN_SHA2_TRUNCBUG
EOF_IPSEC

if [ "$IPSEC_VPN_DISABLE_L2TP" != "yes" ]; then
    cat >> /etc/ipsec.conf <<EOF_L2TP

conn l2tp-psk
  auto=add
  leftprotoport=17/1701
  rightprotoport=17/%any
  type=transport
  also=shared
EOF_L2TP
fi

# XAuth clients get the same resolver pair as the L2TP and IKEv2 clients.
if [ "$IPSEC_VPN_DISABLE_XAUTH" != "yes" ]; then
    cat >> /etc/ipsec.conf <<EOF_XAUTH

conn xauth-psk
  auto=add
  leftsubnet=0.0.0.0/0
  rightaddresspool=$IPSEC_VPN_XAUTH_POOL
  modecfgdns=$PRIMARY_SERVER_DNS,$SECONDARY_SERVER_DNS
  leftxauthserver=yes
  rightxauthclient=yes
  leftmodecfgserver=yes
  rightmodecfgclient=yes
  modecfgpull=yes
  cisco-unity=yes
  also=shared
EOF_XAUTH
fi

printf '\ninclude /etc/ipsec.d/*.conf\n' >> /etc/ipsec.conf

# Newer Libreswan names the IKE fragmentation setting differently.
if [ -f /etc/ipsec.d/ikev2.conf ]; then
    sed -i 's/ike-frag=/fragmentation=/' /etc/ipsec.d/ikev2.conf
fi

mkdir -p /etc/xl2tpd /etc/ppp
cat > /etc/xl2tpd/xl2tpd.conf <<EOF_XL2TPD
[global]
port = 1701

[lns default]
ip range = $IPSEC_VPN_L2TP_POOL
local ip = $IPSEC_VPN_L2TP_LOCAL
require chap = yes
refuse pap = yes
require authentication = yes
name = l2tpd
pppoptfile = /etc/ppp/options.xl2tpd
length bit = yes
EOF_XL2TPD

cat > /etc/ppp/options.xl2tpd <<EOF_PPP
+mschap-v2
ipcp-accept-local
ipcp-accept-remote
noccp
auth
mtu 1280
mru 1280
proxyarp
lcp-echo-failure 4
lcp-echo-interval 30
connect-delay 5000
ms-dns $PRIMARY_SERVER_DNS
ms-dns $SECONDARY_SERVER_DNS
EOF_PPP

for setting in kernel.msgmnb=65536 kernel.msgmax=65536 net.ipv4.ip_forward=1 \
    net.ipv4.conf.all.accept_redirects=0 net.ipv4.conf.all.send_redirects=0 net.ipv4.conf.all.rp_filter=0 \
    net.ipv4.conf.default.accept_redirects=0 net.ipv4.conf.default.send_redirects=0 net.ipv4.conf.default.rp_filter=0 \
    "net.ipv4.conf.$net_iface.send_redirects=0" "net.ipv4.conf.$net_iface.rp_filter=0"; do
    sysctl -q -w "$setting" >/dev/null 2>&1
done

# The L2TP masquerade rule marks a container whose rules are in place already.
if ! iptables -t nat -C POSTROUTING -s "$IPSEC_VPN_L2TP_NET" -o "$net_iface" -j MASQUERADE 2>/dev/null; then
    iptables -I INPUT 1 -p udp --dport 1701 -m policy --dir in --pol none -j DROP
    iptables -I INPUT 2 -m conntrack --ctstate INVALID -j DROP
    iptables -I INPUT 3 -m conntrack --ctstate RELATED,ESTABLISHED -j ACCEPT
    iptables -I INPUT 4 -p udp -m multiport --dports 500,4500 -j ACCEPT
    iptables -I INPUT 5 -p udp --dport 1701 -m policy --dir in --pol ipsec -j ACCEPT
    iptables -I INPUT 6 -p udp --dport 1701 -j DROP
    iptables -I FORWARD 1 -m conntrack --ctstate INVALID -j DROP
    iptables -I FORWARD 2 -i "$net_iface" -o ppp+ -m conntrack --ctstate RELATED,ESTABLISHED -j ACCEPT
    iptables -I FORWARD 3 -i ppp+ -o "$net_iface" -j ACCEPT
    iptables -I FORWARD 4 -i ppp+ -o ppp+ -j ACCEPT
    iptables -I FORWARD 5 -i "$net_iface" -d "$IPSEC_VPN_XAUTH_NET" -m conntrack --ctstate RELATED,ESTABLISHED -j ACCEPT
    iptables -I FORWARD 6 -s "$IPSEC_VPN_XAUTH_NET" -o "$net_iface" -j ACCEPT
    iptables -I FORWARD 7 -s "$IPSEC_VPN_XAUTH_NET" -o ppp+ -j ACCEPT
    if [ "$IPSEC_VPN_VPN_ANDROID_MTU_FIX" = "yes" ]; then
        iptables -I FORWARD 2 -i ppp+ -o ppp+ -s "$IPSEC_VPN_L2TP_NET" -d "$IPSEC_VPN_L2TP_NET" -j DROP
        iptables -I FORWARD 3 -s "$IPSEC_VPN_XAUTH_NET" -d "$IPSEC_VPN_XAUTH_NET" -j DROP
        iptables -I FORWARD 4 -i ppp+ -d "$IPSEC_VPN_XAUTH_NET" -j DROP
        iptables -I FORWARD 5 -s "$IPSEC_VPN_XAUTH_NET" -o ppp+ -j DROP
    fi
    iptables -A FORWARD -j DROP
    iptables -t nat -I POSTROUTING -s "$IPSEC_VPN_XAUTH_NET" -o "$net_iface" -m policy --dir out --pol none -j MASQUERADE
    iptables -t nat -I POSTROUTING -s "$IPSEC_VPN_L2TP_NET" -o "$net_iface" -j MASQUERADE
fi

if [ "$IPSEC_VPN_VPN_ANDROID_MTU_FIX" = "yes" ]; then
    echo "Applying fix for Android MTU/MSS issues..."
    iptables -t mangle -A FORWARD -m policy --pol ipsec --dir in -p tcp -m tcp --tcp-flags SYN,RST SYN -m tcpmss --mss 1361:1536 -j TCPMSS --set-mss 1360
    iptables -t mangle -A FORWARD -m policy --pol ipsec --dir out -p tcp -m tcp --tcp-flags SYN,RST SYN -m tcpmss --mss 1361:1536 -j TCPMSS --set-mss 1360
fi

# Secrets are filled in later by the program; created private from the start.
for secrets in /etc/ipsec.secrets /etc/ppp/chap-secrets /etc/ipsec.d/passwd; do
    mkdir -p "$(dirname "$secrets")"
    touch "$secrets"
    chmod 600 "$secrets"
done

echo "Starting IPsec service..."
mkdir -p /run/pluto /var/run/pluto /var/run/xl2tpd
rm -f /run/pluto/pluto.pid /var/run/pluto/pluto.pid /var/run/xl2tpd.pid /var/run/xl2tpd/xl2tpd.pid
ipsec initnss >/dev/null 2>&1
ipsec pluto --config /etc/ipsec.conf
xl2tpd -c /etc/xl2tpd/xl2tpd.conf

if [ "$IPSEC_VPN_DISABLE_IKEV2" != "yes" ]; then
    # The CA: certutil asks whether it is a CA, for a path length and whether
    # the extension is critical.
    printf 'y\n\nN\n' | certutil -z <(head -c 1024 /dev/urandom) -S -x -n "IKEv2 VPN CA" \
        -s "O=IKEv2 VPN,CN=IKEv2 VPN CA" -k rsa -g 3072 -v 120 -d sql:/etc/ipsec.d -t "CT,," -2
    certutil -z <(head -c 1024 /dev/urandom) -S -c "IKEv2 VPN CA" -n "$SERVER_IP_ADDRESS" \
        -s "O=IKEv2 VPN,CN=$SERVER_IP_ADDRESS" -k rsa -g 3072 -v 120 -d sql:/etc/ipsec.d -t ",," \
        --keyUsage digitalSignature,keyEncipherment --extKeyUsage serverAuth \
        --extSAN "ip:$SERVER_IP_ADDRESS,dns:$SERVER_IP_ADDRESS"
    # Base64 text without its marker lines: the profiles embed it as it is.
    certutil -L -d sql:/etc/ipsec.d -n "IKEv2 VPN CA" -a | grep -v CERTIFICATE > /etc/ipsec.d/ca_cert_base64.p12

    cat > /etc/ipsec.d/ikev2.conf <<EOF_IKEV2

conn ikev2-cp
  left=%defaultroute
  leftcert=$SERVER_IP_ADDRESS
  leftid=$SERVER_IP_ADDRESS
  leftsendcert=always
  leftsubnet=0.0.0.0/0
  leftrsasigkey=%cert
  right=%any
  rightid=%fromcert
  rightaddresspool=192.168.43.10-192.168.43.250
  rightca=%same
  rightrsasigkey=%cert
  narrowing=yes
  dpddelay=30
  dpdtimeout=120
  dpdaction=clear
  auto=add
  ikev2=insist
  rekey=no
  pfs=yes
  ike=$ike_algs
  phase2alg=$phase2_algs
  ikelifetime=24h
  salifetime=24h
  encapsulation=yes
  modecfgdns=$PRIMARY_SERVER_DNS,$SECONDARY_SERVER_DNS
EOF_IKEV2
    ipsec auto --add ikev2-cp
else
    ipsec auto --delete ikev2-cp
fi
