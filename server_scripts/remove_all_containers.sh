# Everything of ours on the host: containers, images, data volumes, the network and the build folders.
# Ours are chosen by exact name (a container of the program, the image built under its name, its
# "-data" volume), never by a part of a listing: a user's "notes-corvane-backup" is not ours.
# The marker at the end is printed only when a fresh listing shows nothing of ours left.
ours=" corvane-cwg corvane-cwg2 corvane-wireguard corvane-openvpn corvane-openvpn-cloak corvane-shadowsocks corvane-ipsec corvane-xray corvane-ssxray corvane-torwebsite corvane-dns corvane-sftp corvane-socks5proxy corvane-mtproxy corvane-telemt corvane-tproxy ";\
left=0;\
names=$(sudo docker ps -a --format '{{.Names}}') || left=1;\
for name in $names; do case "$ours" in *" $name "*) sudo docker stop "$name"; sudo docker rm -fv "$name";; esac; done;\
images=$(sudo docker images -a --format '{{.Repository}}:{{.Tag}}') || left=1;\
for image in $images; do case "$ours" in *" ${image%:*} "*) sudo docker rmi "$image";; esac; done;\
volumes=$(sudo docker volume ls -q) || left=1;\
for volume in $volumes; do case "$volume" in *-data) case "$ours" in *" ${volume%-data} "*) sudo docker volume rm "$volume";; esac;; esac; done;\
sudo docker network rm corvane-dns-net;\
sudo rm -frd /opt/corvane || left=1;\
names=$(sudo docker ps -a --format '{{.Names}}') || left=1;\
images=$(sudo docker images -a --format '{{.Repository}}') || left=1;\
volumes=$(sudo docker volume ls -q) || left=1;\
for name in $names $images; do case "$ours" in *" $name "*) left=1;; esac; done;\
for volume in $volumes; do case "$volume" in *-data) case "$ours" in *" ${volume%-data} "*) left=1;; esac;; esac; done;\
if sudo docker network inspect corvane-dns-net >/dev/null 2>&1 || sudo test -e /opt/corvane; then left=1; fi;\
if [ "$left" = 0 ]; then echo corvane_removed_all=ok; fi
