# The QML control kit (ui/qml/Controls2, Config, Modules/Style): its files,
# relative to app/, for the program's QML module, and a helper that gives a
# test or benchmark the same files at the same qrc:/ui/qml/... addresses.
file(GLOB CORVANE_QMLKIT_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}
     ${CMAKE_CURRENT_LIST_DIR}/ui/qml/Controls2/*.qml
     ${CMAKE_CURRENT_LIST_DIR}/ui/qml/Controls2/TextTypes/*.qml
     ${CMAKE_CURRENT_LIST_DIR}/ui/qml/Config/*.qml
     ${CMAKE_CURRENT_LIST_DIR}/ui/qml/Modules/Style/*.qml)
set(CORVANE_QMLKIT_QMLDIRS ui/qml/Config/qmldir ui/qml/Modules/Style/qmldir)
set(CORVANE_QMLKIT_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")
set(CORVANE_QMLKIT_FILES ${CORVANE_QMLKIT_QML} ${CORVANE_QMLKIT_QMLDIRS} CACHE INTERNAL "")
set_source_files_properties(ui/qml/Config/GlobalConfig.qml ui/qml/Config/Dialogs.qml
                            ui/qml/Config/CountryRegionNames.qml
                            ui/qml/Modules/Style/CorvaneStyle.qml
                            PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

# corvane_add_qmlkit_resources(<target>): the kit as plain resources.
function(corvane_add_qmlkit_resources target)
    set(files)
    foreach(f IN LISTS CORVANE_QMLKIT_FILES)
        list(APPEND files ${CORVANE_QMLKIT_DIR}/${f})
    endforeach()
    qt_add_resources(${target} "${target}_qmlkit" PREFIX "/" BASE ${CORVANE_QMLKIT_DIR} FILES ${files})
endfunction()
