# The hosted service's sign-up, service settings and local proxy pages, over
# the fake API gateway of tests/support/.
corvane_add_page_test(tst_apisignuppages LIBS fakeapigateway)
corvane_add_page_test(tst_apiservicepages LIBS fakeapigateway)
