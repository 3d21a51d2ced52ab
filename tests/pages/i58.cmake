# The location pages of the hosted service and their list components, over the
# fake API gateway.
corvane_add_page_test(tst_locationpicker LIBS fakeapigateway)
