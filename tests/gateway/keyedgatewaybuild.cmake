# Makes the gateway settings of a build with a key: a fresh RSA key pair from
# the openssl CLI, and tests/settings/gatewaybuild/ configured with
# -DCORVANE_GATEWAY_PROD_PUBLIC_KEY=<base64 of its public PEM>, as a release
# would be. tst_gatewaykeyedbuild compiles settings/builtgateway.cpp against
# the header this writes and starts the fake gateway with the private key.
#   cmake -DSOURCE=<gatewaybuild folder> -DOUT=<folder> -DGENERATOR=<gen> -P <this file>

cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed: ${err}")
    endif()
endfunction()

file(MAKE_DIRECTORY ${OUT})
run(openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out ${OUT}/gateway.key.pem)
run(openssl pkey -in ${OUT}/gateway.key.pem -pubout -out ${OUT}/gateway.pub.pem)
execute_process(COMMAND openssl base64 -A -in ${OUT}/gateway.pub.pem
                OUTPUT_VARIABLE key RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR key STREQUAL "")
    message(FATAL_ERROR "openssl base64 failed")
endif()
file(REMOVE_RECURSE ${OUT}/build)
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${OUT}/build -G ${GENERATOR}
    -DCORVANE_GATEWAY_PROD_PUBLIC_KEY=${key})
