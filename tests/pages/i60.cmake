# The settings pages: the connection settings (DNS, kill switch and its DNS
# exceptions, site and application lists) and the application settings
# (options, language, backup, about, developer menu).
corvane_add_page_test(tst_connectionsettingspages)
corvane_add_page_test(tst_applicationsettingspages)
