# What keeps the sanitizer build (`make test`, CI) fast on two cores. Every
# library made with corvane_add_library() and every test made with
# corvane_add_test() gets these settings, so a new library or test group does
# not have to ask for them.
#
#   CORVANE_PCH    precompiled Qt headers: one for the libraries, one per test folder,
#                  one for the program's compiled QML
#   (-O1 and -g1 for all code in the sanitizer build: cmake/CorvaneCompilerFlags.cmake)
#   moc            run on each test's .cpp alone, without AUTOMOC
#   mold           the linker, when it is installed
#   CORVANE_SHARED_LIBS  the project's libraries as shared libraries
#   CORVANE_UNITY  the project's libraries as unity builds
#   (no qmlcachegen C++ for the program's QML in the sanitizer build: app/)
#
# A precompiled header can hide a missing #include, so `make bench` builds the
# libraries without: that build must stay green too.

option(CORVANE_PCH "Precompile the Qt headers of libraries and tests" ON)

# Unity builds: the sources of a library compiled a few at a time as one unit,
# so the headers, templates and sanitizer instrumentation they share are
# compiled once a batch instead of once a source. For the sanitizer build,
# where the compile time is CI's; the other builds compile each source alone,
# so a source that lacks an #include still fails there.
if(CORVANE_SANITIZE)
    set(corvane_unity_default ON)
else()
    set(corvane_unity_default OFF)
endif()
option(CORVANE_UNITY "Compile the project's libraries as unity builds" ${corvane_unity_default})
# Small enough that two cores still get two units of a library at once.
set(CORVANE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unit of a unity build")
option(CORVANE_MOLD "Link with mold when it is installed" ON)

# With static libraries every test executable carries its own copy of each
# library it links, with the sanitizers' metadata: 30 to 100 MB a test, and a
# build tree of more than 10 GB that filled the disk of a CI machine. Shared,
# each library is built and stored once and a test is little more than its own
# code; linking is faster too. The release program keeps static libraries and
# is one file.
if(CORVANE_SANITIZE)
    set(corvane_shared_default ON)
else()
    set(corvane_shared_default OFF)
endif()
option(CORVANE_SHARED_LIBS "Build the project's libraries as shared libraries"
       ${corvane_shared_default})
if(CORVANE_SHARED_LIBS)
    set(CORVANE_LIBRARY_TYPE SHARED)
else()
    set(CORVANE_LIBRARY_TYPE STATIC)
endif()

if(CORVANE_MOLD)
    find_program(CORVANE_MOLD_PROGRAM mold)
    if(CORVANE_MOLD_PROGRAM)
        include(CheckLinkerFlag)
        check_linker_flag(CXX "-fuse-ld=mold" CORVANE_LINKER_TAKES_MOLD)
        if(CORVANE_LINKER_TAKES_MOLD)
            add_link_options(-fuse-ld=mold)
        endif()
    endif()
endif()

# Every source's static initialisers (.text.startup) and rarely run code
# (.text.unlikely) kept together, apart from the rest of the code, as GNU ld's
# default script keeps them and mold does not: spread through the program,
# the code that runs before main touches pages all over it, and each page
# stays resident (4 MB more before main, of the program's 4.8 MB of code).
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,keep-text-section-prefix" CORVANE_LINKER_KEEPS_TEXT_PREFIX)
if(CORVANE_LINKER_KEEPS_TEXT_PREFIX)
    add_link_options(-Wl,-z,keep-text-section-prefix)
endif()

# The Qt and standard headers nearly every library source includes. Only
# headers from outside the project: a change to our own headers must not
# rebuild every precompiled header.
set(CORVANE_LIBRARY_PCH
    <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QJsonValue> <QList> <QMap> <QObject> <QPointer> <QSharedPointer> <QString>
    <QStringList> <QTimer> <QVariant>
    <functional> <memory> <optional> <variant>)

# The same for the tests, with Qt Test on top.
set(CORVANE_TEST_PCH
    ${CORVANE_LIBRARY_PCH}
    <QTest> <QSignalSpy> <QCoreApplication> <QDir> <QFile> <QProcess>
    <QRegularExpression> <QTemporaryDir> <QThread>
    # Last: it redefines Qt Test's default wait limit for every test.
    ${PROJECT_SOURCE_DIR}/tests/support/testwaits.h)

# The headers qmlcachegen includes in the C++ source it makes of every QML
# file. Parsing them was most of each such source's compile time, and the
# program has about two hundred of them.
set(CORVANE_QMLCACHE_PCH
    <QtCore/qdatetime.h> <QtCore/qobject.h> <QtCore/qstring.h> <QtCore/qstringlist.h>
    <QtCore/qurl.h> <QtCore/qvariant.h> <QtQml/qjsengine.h> <QtQml/qjsprimitivevalue.h>
    <QtQml/qjsvalue.h> <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h> <QtQml/qqmlengine.h>
    <QtQml/qqmlprivate.h> <type_traits>)

# corvane_pch_host(<name> <headers> LIBS <libs>...): an object library that only
# builds a precompiled header for others to reuse. GCC takes a precompiled
# header only where every macro it was built with is defined the same way, so
# the host links no more than the Qt modules every user has.
function(corvane_pch_host name)
    cmake_parse_arguments(H "" "" "HEADERS;LIBS" ${ARGN})
    set(stub ${CMAKE_BINARY_DIR}/corvane_pch_stub.cpp)
    if(NOT EXISTS ${stub})
        file(WRITE ${stub} "// Gives the precompiled-header hosts a source to compile.\n")
    endif()
    add_library(${name} OBJECT ${stub})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(${name} PRIVATE ${H_LIBS})
    target_precompile_headers(${name} PRIVATE ${H_HEADERS})
endfunction()

# corvane_unity(<target>): <target> compiled as a unity build where CORVANE_UNITY
# is on. Sources generated into the build tree (the remote-object replicas and
# their moc output) stay out of the units: AUTOMOC looks for their headers
# beside the unit and fails.
function(corvane_unity target)
    if(CORVANE_UNITY)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_MODE BATCH
            UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH_SIZE})
        cmake_language(EVAL CODE
            "cmake_language(DEFER CALL corvane_unity_skip_generated [[${target}]])")
    endif()
endfunction()

# Run at the end of the target's folder, when all its sources are known.
function(corvane_unity_skip_generated target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "^${CMAKE_BINARY_DIR}/")
            set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()

# corvane_add_library(<name> <sources>...): a library of this project (static,
# or shared where CORVANE_SHARED_LIBS is on), its headers found from the project
# root. The libraries share one precompiled header.
function(corvane_add_library name)
    add_library(${name} ${CORVANE_LIBRARY_TYPE} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    corvane_unity(${name})
    if(CORVANE_PCH)
        if(NOT TARGET corvane_library_pch)
            corvane_pch_host(corvane_library_pch
                HEADERS ${CORVANE_LIBRARY_PCH} LIBS Qt::Core Qt::Network)
        endif()
        target_precompile_headers(${name} REUSE_FROM corvane_library_pch)
    endif()
endfunction()

# corvane_speed_up_test(<target>): a Qt Test executable. The tests of one folder
# share one precompiled header: Qt Test puts the folder into every test's
# flags, so it cannot be shared further.
#
# A folder whose tests all link the same larger library (Qt Gui and Qml come
# with it) sets CORVANE_TEST_PCH_LIBS to that library before its tests: the
# header is then built with the macros those tests see, where the plain one
# would be refused by GCC for every one of them.
function(corvane_speed_up_test target)
    if(NOT CORVANE_PCH)
        return()
    endif()
    string(REPLACE "${PROJECT_SOURCE_DIR}" "" dir "${CMAKE_CURRENT_SOURCE_DIR}")
    string(MAKE_C_IDENTIFIER "corvane_test_pch${dir}" host)
    if(NOT TARGET ${host})
        if(CORVANE_TEST_PCH_LIBS)
            set(libs ${CORVANE_TEST_PCH_LIBS})
        else()
            set(libs Qt::Core Qt::Network)
        endif()
        corvane_pch_host(${host} HEADERS ${CORVANE_TEST_PCH} LIBS Qt::Test ${libs})
        # Built with the tests' own flags, or GCC would refuse it for them.
        corvane_light_test_flags(${host})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# corvane_moc_test(<target>): runs moc on <target>.cpp alone instead of
# AUTOMOC. A test is one .cpp that ends with #include "<target>.moc"; AUTOMOC
# would in addition run the compiler for its macro file, scan every source and
# compile an empty mocs_compilation.cpp per test, which costs more than the
# test's own moc. Tests with further SOURCES keep AUTOMOC, as those may hold
# classes that need it.
function(corvane_moc_test target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(out ${dir}/${target}.moc)
    # Not the output's own folder: moc would find last build's output through
    # the test's #include of it and list it as its own dependency, a cycle
    # that stops every incremental build.
    set(incs "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,/${target}_moc$>")
    set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    add_custom_command(OUTPUT ${out}
        COMMAND Qt6::moc "$<$<BOOL:${incs}>:-I$<JOIN:${incs},;-I>>"
                "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>"
                --output-dep-file --dep-file-path ${out}.d
                -o ${out} ${CMAKE_CURRENT_SOURCE_DIR}/${target}.cpp
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${target}.cpp Qt6::moc
        DEPFILE ${out}.d
        COMMENT "Running moc on ${target}.cpp"
        COMMAND_EXPAND_LISTS VERBATIM)
    target_sources(${target} PRIVATE ${out})
    target_include_directories(${target} PRIVATE ${dir})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()
