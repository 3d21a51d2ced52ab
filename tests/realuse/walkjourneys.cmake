# The window walked by the keyboard alone: every tab and the pages each tab
# opens, the language list drawn in every script, and the servers sheet's
# rows apart with the default second.
corvane_add_realuse_test(tst_walkjourneys JOURNEYS walkTabsAndPages languageDrawerScripts serversSheetRowsApart)
