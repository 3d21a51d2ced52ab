# The Xray settings pages and the page of saved settings copies; a save that
# touches the server runs against the loopback SSH server with the fake
# docker (root only).
corvane_add_page_test(tst_xraysettingspages LIBS ui sshtestserver)
set_tests_properties(tst_xraysettingspages PROPERTIES TIMEOUT 900)
