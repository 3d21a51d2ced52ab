# The window in the program's own translations: right-to-left mirroring, and
# every page over the sweep's store checked for cut labels in the languages
# that stretch it most (the administered server is the loopback SSH server,
# root only).
corvane_add_page_test(tst_languagepages LIBS sshtestserver fakeapigateway textfaults)
set_tests_properties(tst_languagepages PROPERTIES TIMEOUT 900)
