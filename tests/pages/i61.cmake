# The pages of an own server (the server page, its tabs and the container
# page) and the SOCKS5, SFTP, Tor web-site and DNS service pages.
corvane_add_page_test(tst_serversettingspages LIBS sshtestserver)
