# Everything of ours on the host: containers, images, data volumes, the network and the build folders.
# Ours are chosen by exact name (a container of the program, the image built under its name, its
# "-data" volume), never by a part of a listing: a user's "notes-corvane-backup" is not ours.
ours=" corvane-cwg corvane-cwg2 corvane-wireguard corvane-openvpn corvane-openvpn-cloak corvane-shadowsocks corvane-ipsec corvane-xray corvane-ssxray corvane-torwebsite corvane-dns corvane-sftp corvane-socks5proxy corvane-mtproxy corvane-telemt corvane-tproxy ";\
for name in $(sudo docker ps -a --format '{{.Names}}'); do case "$ours" in *" $name "*) sudo docker stop "$name"; sudo docker rm -fv "$name";; esac; done;\
for image in $(sudo docker images -a --format '{{.Repository}}:{{.Tag}}'); do case "$ours" in *" ${image%:*} "*) sudo docker rmi "$image";; esac; done;\
for volume in $(sudo docker volume ls -q); do case "$volume" in *-data) case "$ours" in *" ${volume%-data} "*) sudo docker volume rm "$volume";; esac;; esac; done;\
sudo docker network rm corvane-dns-net;\
sudo rm -frd /opt/corvane
