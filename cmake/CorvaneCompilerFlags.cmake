# Compiler and linker settings shared by every target of the project.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -fstack-protector-strong)
add_link_options(-Wl,-z,relro,-z,now)

# $<LINK_LIBRARY:CORVANE_AS_NEEDED,lib>: a shared library named as a
# dependency only where a symbol of it is used (the gateway's transport
# library, which the program loads itself when first needed).
set(CMAKE_LINK_LIBRARY_USING_CORVANE_AS_NEEDED
    "LINKER:--push-state,--as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_CORVANE_AS_NEEDED_SUPPORTED TRUE)

# _FORTIFY_SOURCE needs optimisation; the sanitizer build keeps it off because
# ASan replaces the same library calls.
if(NOT CORVANE_SANITIZE)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()

if(CORVANE_SANITIZE STREQUAL "thread")
    # -DCORVANE_SANITIZE=thread: ThreadSanitizer instead of the two above
    # (they cannot be combined), for the code that many threads call at once,
    # such as the gateway transport library. Qt itself is not instrumented.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-g1>)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-O1>)
elseif(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Line tables are all a sanitizer report needs, and full debug information
    # costs more than a third of the compile time of an optimised source here.
    # A Debug build keeps it for the debugger.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-g1>)
    # -O1 is the level the sanitizers are made for, and compiles about a third
    # faster than -O2 under them. This build is for finding faults, not for
    # speed; the release build keeps the build type's optimisation.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-O1>)
endif()


# corvane_light_test_flags(<target>): in the sanitizer build a test's own source
# is compiled without optimisation and without the undefined-behaviour checks,
# which together more than halve its compile time (the largest part of the
# build). The code under test keeps both; the test still links and runs with
# both runtimes, and AddressSanitizer still watches every access of the test.
function(corvane_light_test_flags target)
    if(CORVANE_SANITIZE AND NOT CORVANE_SANITIZE STREQUAL "thread")
        target_compile_options(${target} PRIVATE
            $<$<NOT:$<CONFIG:Debug>>:-O0> -fno-sanitize=undefined)
    endif()
endfunction()
