# Every page of the page enumeration over a store of every kind of server,
# and the click paths from the tabs to each page with the keyboard checks on
# the way; the administered server is the loopback SSH server (root only).
foreach(sweep_test tst_pagesweep tst_clickpaths)
    corvane_add_page_test(${sweep_test} LIBS sshtestserver fakeapigateway)
    set_tests_properties(${sweep_test} PROPERTIES TIMEOUT 900)
endforeach()
