# The home page and the pages that add a connection.
corvane_add_page_test(tst_homepage LIBS fakeapigateway)
corvane_add_page_test(tst_addconnection)
