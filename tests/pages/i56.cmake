# The installation wizard and the share pages over the loopback SSH server.
foreach(i56_test tst_setupwizard tst_sharepages)
    corvane_add_page_test(${i56_test} LIBS sshtestserver)
    set_tests_properties(${i56_test} PROPERTIES TIMEOUT 900)
endforeach()
