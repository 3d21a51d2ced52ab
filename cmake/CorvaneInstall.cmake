# What `make install` (cmake --install) puts on the machine, under
# CMAKE_INSTALL_PREFIX (/usr/local unless given) and DESTDIR: the program, the
# shared libraries it loads (libcgw.so, and the project's own in a build of
# shared libraries) in a folder of their own, found through the program's
# run path, its application entry and its icon in the hicolor theme. The
# application entry's name is the one the program gives the desktop
# (setDesktopFileName), and the autostart entry names the same icon.
include(GNUInstallDirs)
find_program(CORVANE_RSVG_CONVERT rsvg-convert REQUIRED)

set(CORVANE_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/VadevodIVE)
set(corvane_installed_libraries cgw)
if(CORVANE_SHARED_LIBS)
    list(APPEND corvane_installed_libraries core configs settings vpn server exchange gateway
         models ui appservices appshell qmlsortfilter)
endif()
set_target_properties(vadevodive PROPERTIES INSTALL_RPATH "$ORIGIN/../${CORVANE_INSTALL_LIBDIR}")
set_target_properties(${corvane_installed_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS vadevodive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${corvane_installed_libraries} LIBRARY DESTINATION ${CORVANE_INSTALL_LIBDIR})

install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/VadevodIVE.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon: the program's own logo, drawn at the sizes desktops look for, and
# the drawing itself for the scalable size.
set(corvane_icon_svg ${PROJECT_SOURCE_DIR}/app/images/corvaneLogo.svg)
set(corvane_icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/desktop-icons/${size}x${size}/VadevodIVE.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop-icons/${size}x${size}
        COMMAND ${CORVANE_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${corvane_icon_svg}
        DEPENDS ${corvane_icon_svg}
        COMMENT "Drawing the ${size}x${size} application icon")
    list(APPEND corvane_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(corvane_desktop_icons ALL DEPENDS ${corvane_icon_pngs})
install(FILES ${corvane_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME VadevodIVE.svg)
