# The pages of an own server (the server page, its tabs and the container
# page) and the SOCKS5, SFTP, Tor web-site and DNS service pages. The server
# actions run on the loopback SSH server with the fake docker (root only),
# which takes its time on a loaded machine.
corvane_add_page_test(tst_serversettingspages LIBS sshtestserver)
set_tests_properties(tst_serversettingspages PROPERTIES TIMEOUT 900)
