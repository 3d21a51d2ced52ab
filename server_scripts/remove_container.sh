sudo docker stop $CONTAINER_NAME;\
sudo docker rm -fv $CONTAINER_NAME;\
sudo docker rmi $CONTAINER_NAME;\
left=$(sudo docker ps -a -q -f name=^$CONTAINER_NAME$) && [ -z "$left" ] && echo corvane_container_removed=ok
