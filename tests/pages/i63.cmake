# The tunnel protocol settings pages; the server saves run on the loopback SSH
# server with the fake docker (root only, skipped otherwise).
corvane_add_page_test(tst_protocolpages LIBS ui sshtestserver)
