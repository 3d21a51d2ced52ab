# The logging page and the log viewer over log files of the test's own home.
corvane_add_page_test(tst_loggingpages)
# The servers list, news and update pages against the fake API gateway.
corvane_add_page_test(tst_servicepages LIBS fakeapigateway)
