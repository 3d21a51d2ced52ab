sudo docker run -d --log-driver none --restart always --privileged --cap-add=NET_ADMIN --cap-add=SYS_MODULE -p $CWG_SERVER_PORT:$CWG_SERVER_PORT/udp -v /lib/modules:/lib/modules --sysctl="net.ipv4.conf.all.src_valid_mark=1" --name $CONTAINER_NAME $CONTAINER_NAME && echo corvane_step=run
sudo docker network connect corvane-dns-net $CONTAINER_NAME && echo corvane_step=network
