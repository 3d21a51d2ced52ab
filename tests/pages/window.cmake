# The window and its start page: navigation, messages, sheets and the
# containers filter lists.
corvane_add_page_test(tst_window)
corvane_add_page_test(tst_containersmodelfilters LIBS models)
