# Tor needs a moment to publish the site before its address exists.
sleep 5
cat /var/lib/tor/hidden_service/hostname
