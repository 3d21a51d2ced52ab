# Journeys through the settings pages: autostart from a copy of the program in
# a folder with a blank in its name.
corvane_add_realuse_test(tst_settingsjourneys JOURNEYS autostartFromFolderWithBlank)
target_compile_definitions(tst_settingsjourneys PRIVATE CORVANE_PROGRAM="$<TARGET_FILE:vadevodive>")
