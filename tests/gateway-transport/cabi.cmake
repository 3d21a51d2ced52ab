# The C interface and libcgw.so. Included from this folder's CMakeLists.txt.

# cgw_add_plain_test(<name> COMMAND ...): a test that is not a Qt Test
# executable, run like the others (private HOME and TMPDIR, sanitizer options).
function(cgw_add_plain_test name)
    cmake_parse_arguments(T "" "" "COMMAND;ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${CORVANE_TEST_ISOLATE} ${T_COMMAND})
    set(env
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:suppressions=${CORVANE_TEST_SUPPRESSIONS}/asan.supp"
        "LSAN_OPTIONS=suppressions=${CORVANE_TEST_SUPPRESSIONS}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${CORVANE_TEST_SUPPRESSIONS}/ubsan.supp"
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CORVANE_TEST_SUPPRESSIONS}/tsan.supp"
        ${T_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES LABELS gateway-transport ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# Exactly the twelve entry points leave libcgw.so.
cgw_add_plain_test(tst_cgw_exports COMMAND
    sh ${CMAKE_CURRENT_SOURCE_DIR}/tst_cgw_exports.sh $<TARGET_FILE:cgw>
    ${PROJECT_SOURCE_DIR}/gateway-transport/cgw.h)

# The boundary as a C11 caller sees it, linked against the shared library.
add_executable(tst_cgw_c tst_cgw_c.c)
target_link_libraries(tst_cgw_c PRIVATE cgw Threads::Threads)
set_target_properties(tst_cgw_c PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
target_compile_options(tst_cgw_c PRIVATE -Wall -Wextra -pedantic -Werror)
cgw_add_plain_test(tst_cgw_c COMMAND $<TARGET_FILE:tst_cgw_c>
    ENVIRONMENT "CGW_TEST_FAKE_GATEWAY=${PROJECT_SOURCE_DIR}/tests/support/fakeapigateway.py")
