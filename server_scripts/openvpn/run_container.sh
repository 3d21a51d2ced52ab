sudo docker run -d --privileged --log-driver none --restart always --cap-add=NET_ADMIN -p $OPENVPN_PORT:$OPENVPN_PORT/$OPENVPN_TRANSPORT_PROTO --name $CONTAINER_NAME $CONTAINER_NAME
sudo docker network connect corvane-dns-net $CONTAINER_NAME
sudo docker exec -i $CONTAINER_NAME sh -c "mkdir -p /dev/net; [ -c /dev/net/tun ] || mknod /dev/net/tun c 10 200"
sudo docker exec -i $CONTAINER_NAME sh -c "ifconfig eth0:0 $SERVER_IP_ADDRESS netmask 255.255.255.255 up"
sudo docker exec -i $CONTAINER_NAME bash -c "mkdir -p /opt/corvane/openvpn/clients && cd /opt/corvane/openvpn && easyrsa init-pki && easyrsa gen-dh && cp pki/dh.pem /opt/corvane/openvpn && easyrsa build-ca nopass && easyrsa gen-req CorvaneReq nopass && easyrsa sign-req server CorvaneReq && openvpn --genkey --secret ta.key && cp pki/ca.crt pki/issued/CorvaneReq.crt pki/private/CorvaneReq.key /opt/corvane/openvpn && easyrsa gen-crl && cp pki/crl.pem /opt/corvane/openvpn/crl.pem && chmod 644 /opt/corvane/openvpn/crl.pem"
