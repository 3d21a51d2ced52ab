# The build folder belongs to the SSH user so that Dockerfiles can be uploaded into it.
user=$(whoami 2>/dev/null); [ -n "$user" ] || user=${HOME##*/};\
sudo mkdir -p $DOCKERFILE_FOLDER;\
sudo chown "$user" $DOCKERFILE_FOLDER;\
if ! sudo docker network ls | grep -qw corvane-dns-net; then \
  sudo docker network create --driver bridge --subnet=172.29.172.0/24 --opt com.docker.network.bridge.name=crv0 corvane-dns-net;\
fi
