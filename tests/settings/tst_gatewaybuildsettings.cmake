# The gateway build settings as a build takes them: each case configures
# tests/settings/gatewaybuild/ (the settings' own CMake file, nothing more) in a
# fresh folder with its -D options, and checks the header it writes or the
# error that stops it. Run by CTest as
#   cmake -DSOURCE=<that folder> -DWORK=<scratch folder> -DGENERATOR=<gen> -P <this file>

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# configure_case(<name> <expected: "header" or an error text> [<regex the header must hold>]
#                OPTIONS <-D options>...)
function(configure_case name expected)
    cmake_parse_arguments(C "" "HEADER_HOLDS" "OPTIONS" ${ARGN})
    set(dir ${WORK}/${name})
    file(REMOVE_RECURSE ${dir})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${dir} -G ${GENERATOR} ${C_OPTIONS}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(header ${dir}/generated/settings/gatewaybuildconfig.h)
    set(problem "")
    if(expected STREQUAL "header")
        if(NOT result EQUAL 0)
            set(problem "configuring failed: ${err}")
        elseif(NOT EXISTS ${header})
            set(problem "no header was written")
        else()
            file(READ ${header} text)
            if(NOT text MATCHES "${C_HEADER_HOLDS}")
                set(problem "the header does not hold '${C_HEADER_HOLDS}':\n${text}")
            endif()
        endif()
    else()
        # CMake wraps its messages to the width of a terminal.
        string(REGEX REPLACE "[ \t\n]+" " " said "${err}")
        string(FIND "${said}" "${expected}" at)
        if(result EQUAL 0)
            set(problem "configuring passed; it should have stopped with '${expected}'")
        elseif(at EQUAL -1)
            set(problem "stopped, but not with '${expected}': ${err}")
        elseif(EXISTS ${header})
            set(problem "a header was written although the settings were refused")
        endif()
    endif()
    if(problem)
        message(SEND_ERROR "FAIL ${name}: ${problem}")
        math(EXPR n "${failures} + 1")
        set(failures ${n} PARENT_SCOPE)
    else()
        message(STATUS "PASS ${name}")
    endif()
endfunction()

# A key in the form the setting asks for: base64 of a PEM text, on one line.
set(key "LS0tLS1CRUdJTiBQVUJMSUMgS0VZLS0tLS0KTUlJQklqQU5CZ2txaGtpRzl3MEJBUUVGQUFPQ0FROEFNSUlCQ2dLQ0FRRUF1Cg==")
set(pemLine "-----BEGIN PUBLIC KEY-----")

configure_case(default header
    HEADER_HOLDS "prodPublicKeyBase64\\[\\] = R\"cgwcfg\\(\\)cgwcfg\";")
configure_case(productionKey header
    HEADER_HOLDS "prodPublicKeyBase64\\[\\] = R\"cgwcfg\\(${key}\\)cgwcfg\";"
    OPTIONS -DCORVANE_GATEWAY_PROD_PUBLIC_KEY=${key})
configure_case(developmentAndUpdateKeys header
    HEADER_HOLDS "devPublicKeyBase64\\[\\] = R\"cgwcfg\\(${key}\\)cgwcfg\";.*updatePublicKeyBase64\\[\\] = R\"cgwcfg\\(${key}\\)cgwcfg\";"
    OPTIONS -DCORVANE_GATEWAY_DEV_PUBLIC_KEY=${key} -DCORVANE_UPDATE_PUBLIC_KEY=${key})
configure_case(ownGateway header
    HEADER_HOLDS "prodGatewayEndpoint\\[\\] = R\"cgwcfg\\(https://gw.example.test:8443/\\)cgwcfg\";"
    OPTIONS -DCORVANE_GATEWAY_PROD_ENDPOINT=https://gw.example.test:8443/)

# A PEM text instead of its base64, a key broken over lines, a key with a
# space: each would reach the gateway library as a key it cannot read.
configure_case(pemAsKey "CORVANE_GATEWAY_PROD_PUBLIC_KEY must be one line of standard base64"
    OPTIONS "-DCORVANE_GATEWAY_PROD_PUBLIC_KEY=${pemLine}")
configure_case(keyOnTwoLines "CORVANE_GATEWAY_PROD_PUBLIC_KEY must be one line of standard base64"
    OPTIONS "-DCORVANE_GATEWAY_PROD_PUBLIC_KEY=QUJD\nREVG")
configure_case(keyWithSpace "CORVANE_GATEWAY_PROD_PUBLIC_KEY must be one line of standard base64"
    OPTIONS "-DCORVANE_GATEWAY_PROD_PUBLIC_KEY=QUJD REVG")
configure_case(updateKeyAsPem "CORVANE_UPDATE_PUBLIC_KEY must be one line of standard base64"
    OPTIONS "-DCORVANE_UPDATE_PUBLIC_KEY=${pemLine}")
configure_case(endpointWithoutSlash "CORVANE_GATEWAY_PROD_ENDPOINT must be an http(s) URL ending with /"
    OPTIONS -DCORVANE_GATEWAY_PROD_ENDPOINT=https://gw.example.test)
configure_case(storageOverHttp "CORVANE_GATEWAY_PROD_STORAGE_PRIMARY: each URL must be https and end with /"
    OPTIONS "-DCORVANE_GATEWAY_PROD_STORAGE_PRIMARY=https://a.example.test/, http://b.example.test/")

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} gateway build setting case(s) failed")
endif()
