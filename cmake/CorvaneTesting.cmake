# corvane_add_test(<name> LABEL <subsystem> [NETNS] [SOURCES ...] [LIBS ...])
#
# Adds a Qt Test executable built from <name>.cpp (plus SOURCES), links it with
# Qt::Test and LIBS, and registers it with CTest under the given label. Every
# test runs through tests/support/isolate.sh, which gives it a private HOME,
# XDG folders and TMPDIR, so nothing reads or writes the real user's files and
# tests can run in parallel. NETNS runs it in a network namespace of its own
# with only loopback (tests/support/netns.sh): for tests that need the
# program's fixed ports.
# Every test's limit: generous for two cores under the sanitizers with twice as
# many tests as cores. A test that needs more sets its own TIMEOUT after this.
set(CORVANE_TEST_TIMEOUT 900)
# Qt Test's limit for one test function, in ms: the whole test's limit.
math(EXPR CORVANE_TEST_FUNCTION_TIMEOUT_MS "${CORVANE_TEST_TIMEOUT} * 1000")

function(corvane_add_test name)
    cmake_parse_arguments(T "NETNS" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT T_LABEL)
        message(FATAL_ERROR "corvane_add_test(${name}): LABEL is required")
    endif()
    add_executable(${name} ${name}.cpp ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt::Test ${T_LIBS})
    corvane_light_test_flags(${name})
    if(NOT T_SOURCES)
        corvane_moc_test(${name})
    endif()
    corvane_speed_up_test(${name})
    set(netns)
    if(T_NETNS)
        set(netns ${CORVANE_TEST_NETNS})
    endif()
    add_test(NAME ${name}
             COMMAND ${CORVANE_TEST_ISOLATE} ${netns} $<TARGET_FILE:${name}>)
    set(env
        "QT_QPA_PLATFORM=offscreen"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:suppressions=${CORVANE_TEST_SUPPRESSIONS}/asan.supp"
        "LSAN_OPTIONS=suppressions=${CORVANE_TEST_SUPPRESSIONS}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${CORVANE_TEST_SUPPRESSIONS}/ubsan.supp"
        "TSAN_OPTIONS=die_after_fork=0:suppressions=${CORVANE_TEST_SUPPRESSIONS}/tsan.supp"
        "CORVANE_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}"
        "CORVANE_TEST_FIGURES=${CMAKE_BINARY_DIR}/test-figures"
        # Qt Test ends a test function after five minutes of its own; the
        # test's TIMEOUT below is the one limit, sized for two loaded cores.
        "QTEST_FUNCTION_TIMEOUT=${CORVANE_TEST_FUNCTION_TIMEOUT_MS}")
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "${env}"
                         TIMEOUT ${CORVANE_TEST_TIMEOUT})
    if(T_NETNS)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
endfunction()

# corvane_full_malloc_stacks(<tests>...): full stacks at every allocation, so
# the suppressions of Qt Quick's picture cache (lsan.supp) can match the frames
# they name. For tests that draw pictures; slower, so only for those.
function(corvane_full_malloc_stacks)
    foreach(test IN LISTS ARGN)
        get_test_property(${test} ENVIRONMENT test_env)
        list(TRANSFORM test_env REPLACE "^(ASAN_OPTIONS=.*)$" "\\1:fast_unwind_on_malloc=0")
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${test_env}")
    endforeach()
endfunction()

# corvane_without_leak_check(<tests>...): AddressSanitizer without its leak
# check at exit, for tests whose only leaks are third-party caches that need
# full stacks to suppress (see tests/pages/CMakeLists.txt).
function(corvane_without_leak_check)
    foreach(test IN LISTS ARGN)
        get_test_property(${test} ENVIRONMENT test_env)
        list(TRANSFORM test_env REPLACE "detect_leaks=1" "detect_leaks=0")
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${test_env}")
    endforeach()
endfunction()
