# The window walked by the keyboard alone: every tab and the pages each tab
# opens, and the language list drawn in every script.
corvane_add_realuse_test(tst_walkjourneys JOURNEYS walkTabsAndPages languageDrawerScripts)
