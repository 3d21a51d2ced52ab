# The messaging-proxy service pages over the loopback SSH server with the
# fake docker (root only).
corvane_add_page_test(tst_proxyservicepages LIBS ui sshtestserver)
set_tests_properties(tst_proxyservicepages PROPERTIES TIMEOUT 900)
