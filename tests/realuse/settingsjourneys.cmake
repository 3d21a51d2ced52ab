# Journeys through the settings pages: autostart from a copy of the program in
# a folder with a blank in its name; Russian then Arabic chosen on the language
# sheet, with the settings and home pages kept in each.
corvane_add_realuse_test(tst_settingsjourneys JOURNEYS autostartFromFolderWithBlank russianThenArabic)
target_compile_definitions(tst_settingsjourneys PRIVATE CORVANE_PROGRAM="$<TARGET_FILE:vadevodive>")
