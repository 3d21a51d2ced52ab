# Everything of ours on the host: containers, images, volumes, the network and the build folders.
sudo docker ps -a | grep corvane | awk '{print $1}' | xargs -r sudo docker stop;\
sudo docker ps -a | grep corvane | awk '{print $1}' | xargs -r sudo docker rm -fv;\
sudo docker images -a --format table | grep corvane | awk '{print $3}' | xargs -r sudo docker rmi;\
sudo docker images -a --format table | grep corvane | awk '{print $1":"$2}' | xargs -r sudo docker rmi;\
sudo docker volume ls -q | grep '^corvane-' | xargs -r sudo docker volume rm;\
sudo docker network rm corvane-dns-net;\
sudo rm -frd /opt/corvane
