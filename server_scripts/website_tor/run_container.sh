sudo docker run -d --log-driver none --restart always --name $CONTAINER_NAME $CONTAINER_NAME && echo corvane_step=run
