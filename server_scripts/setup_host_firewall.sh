# Forwarding for the containers, no answers to ping, and kernel settings for many connections.
# Every rule is checked first, so running this again adds nothing.
sudo sysctl -w net.ipv4.ip_forward=1
sudo iptables -C INPUT -p icmp --icmp-type echo-request -j DROP 2>/dev/null || sudo iptables -A INPUT -p icmp --icmp-type echo-request -j DROP
sudo iptables -C FORWARD -j DOCKER-USER 2>/dev/null || sudo iptables -A FORWARD -j DOCKER-USER
sudo iptables -C FORWARD -j DOCKER-ISOLATION-STAGE-1 2>/dev/null || sudo iptables -A FORWARD -j DOCKER-ISOLATION-STAGE-1
sudo iptables -C FORWARD -o docker0 -m conntrack --ctstate RELATED,ESTABLISHED -j ACCEPT 2>/dev/null || sudo iptables -A FORWARD -o docker0 -m conntrack --ctstate RELATED,ESTABLISHED -j ACCEPT
sudo iptables -C FORWARD -o docker0 -j DOCKER 2>/dev/null || sudo iptables -A FORWARD -o docker0 -j DOCKER
sudo iptables -C FORWARD -i docker0 ! -o docker0 -j ACCEPT 2>/dev/null || sudo iptables -A FORWARD -i docker0 ! -o docker0 -j ACCEPT
sudo iptables -C FORWARD -i docker0 -o docker0 -j ACCEPT 2>/dev/null || sudo iptables -A FORWARD -i docker0 -o docker0 -j ACCEPT
# The three messaging-service proxies hold hundreds of connections each, more than the usual conntrack limit.
sudo sysctl -w net.netfilter.nf_conntrack_max=262144 || true
sudo sysctl -w fs.file-max=51200 net.core.rmem_max=67108864 net.core.wmem_max=67108864 net.core.netdev_max_backlog=250000 net.core.somaxconn=4096 net.ipv4.tcp_syncookies=1 net.ipv4.tcp_tw_reuse=1 net.ipv4.tcp_tw_recycle=0 net.ipv4.tcp_fin_timeout=30 net.ipv4.tcp_keepalive_time=1200 net.ipv4.ip_local_port_range="10000 65000" net.ipv4.tcp_max_syn_backlog=8192 net.ipv4.tcp_max_tw_buckets=5000 net.ipv4.tcp_fastopen=3 net.ipv4.tcp_mem="25600 51200 102400" net.ipv4.tcp_rmem="4096 87380 67108864" net.ipv4.tcp_wmem="4096 65536 67108864" net.ipv4.tcp_mtu_probing=1 net.ipv4.tcp_congestion_control=hybla
# Kernels without the fix for TCP packets with IP options drop such packets before they reach anything.
version=$(uname -r | cut -d- -f1);\
case "$(echo "$version" | cut -d. -f1,2)" in \
  5.10) fixed=5.10.272 ;; 6.1) fixed=6.1.190 ;; 6.6) fixed=6.6.159 ;; 6.12) fixed=6.12.113 ;; 6.18) fixed=6.18.56 ;; 7.2) fixed=7.2.10 ;; *) fixed=7.3 ;;\
esac;\
if [ "$(printf '%s\n' 4.4 "$version" | sort -V | head -n 1)" = "4.4" ] && [ "$version" != "$fixed" ] && [ "$(printf '%s\n' "$version" "$fixed" | sort -V | head -n 1)" = "$version" ]; then \
  sudo iptables -t raw -C PREROUTING -p tcp -m u32 --u32 "0>>24&0xF=6:15" -m comment --comment cve-2026-98432 -j DROP 2>/dev/null || sudo iptables -t raw -I PREROUTING 1 -p tcp -m u32 --u32 "0>>24&0xF=6:15" -m comment --comment cve-2026-98432 -j DROP;\
fi
