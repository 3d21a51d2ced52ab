# The C interface (cgw.h) over the client layer, and the shared library that
# carries it, libcgw.so. Included from this folder's CMakeLists.txt.
#
# The handle table, the JSON texts of the interface and the C allocator live
# in cgw_internal, so its tests reach them (the allocator's test seam
# included); the twelve entry points are compiled into cgw, where only they
# are exported: everything is built with hidden visibility, and the version
# script's anonymous node keeps every other symbol local.
target_sources(cgw_internal PRIVATE
    abijson.cpp abijson.h
    callocator.cpp callocator.h
    cancelbox.h
    clientbox.h
    handletable.cpp handletable.h
    cgw.h cgwbridge.h)
set_target_properties(cgw_internal PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

add_library(cgw SHARED cgw.cpp cgw.h cgwbridge.h cgw.map)
target_link_libraries(cgw PRIVATE cgw_internal)
target_include_directories(cgw PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
set_target_properties(cgw PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cgw.map)
target_link_options(cgw PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_SOURCE_DIR}/cgw.map")
