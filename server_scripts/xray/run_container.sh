sudo docker run -d --privileged --log-driver none --restart always --cap-add=NET_ADMIN -p $XRAY_SERVER_PORT:$XRAY_SERVER_PORT/tcp -p $XRAY_SERVER_PORT:$XRAY_SERVER_PORT/udp -v $CONTAINER_NAME-data:/opt/corvane/xray --name $CONTAINER_NAME $CONTAINER_NAME && echo corvane_step=run
sudo docker network connect corvane-dns-net $CONTAINER_NAME && echo corvane_step=network
sudo docker exec -i $CONTAINER_NAME sh -c "mkdir -p /dev/net; [ -c /dev/net/tun ] || mknod /dev/net/tun c 10 200" && echo corvane_step=device
