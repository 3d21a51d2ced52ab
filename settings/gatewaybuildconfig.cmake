# The gateway deployment this build talks to. The values belong to the
# deployment of the hosted service; the defaults are placeholders under the
# reserved ".invalid" domain, and the public keys are empty, so an unconfigured
# build reaches no one's gateway and its gateway requests fail at once.
set(CORVANE_GATEWAY_PROD_ENDPOINT "http://gateway.example.invalid:80/" CACHE STRING
    "Production API gateway base URL, ending with /")
set(CORVANE_GATEWAY_PROD_PUBLIC_KEY "" CACHE STRING
    "Production gateway public key: base64 of its PEM text, one line")
set(CORVANE_GATEWAY_PROD_STORAGE_PRIMARY
    "https://relays-1.example.invalid/, https://relays-2.example.invalid/, https://relays-3.example.invalid/, https://relays-4.example.invalid/"
    CACHE STRING "Production primary relay-list bucket base URLs, joined by \", \"")
set(CORVANE_GATEWAY_PROD_STORAGE_FALLBACK
    "https://relays-fallback-1.example.invalid/, https://relays-fallback-2.example.invalid/, https://relays-fallback-3.example.invalid/"
    CACHE STRING "Production fallback relay-list bucket base URLs, joined by \", \"")
set(CORVANE_GATEWAY_DEV_ENDPOINT "http://gateway-dev.example.invalid:80/" CACHE STRING
    "Development API gateway base URL, ending with /")
set(CORVANE_GATEWAY_DEV_PUBLIC_KEY "" CACHE STRING
    "Development gateway public key: base64 of its PEM text, one line")
set(CORVANE_GATEWAY_DEV_STORAGE "https://relays-dev.example.invalid/" CACHE STRING
    "Development relay-list bucket base URL")
# The key release installers are signed with. Empty: this build downloads no
# installer, as it could not tell a genuine one from another.
set(CORVANE_UPDATE_PUBLIC_KEY "" CACHE STRING
    "Public key that verifies update installers: base64 of its PEM text, one line")

# A malformed value is caught here rather than by a gateway request that fails later.
foreach(var CORVANE_GATEWAY_PROD_ENDPOINT CORVANE_GATEWAY_DEV_ENDPOINT)
    if(NOT "${${var}}" MATCHES "^https?://[^ ]+/$")
        message(FATAL_ERROR "${var} must be an http(s) URL ending with /: '${${var}}'")
    endif()
endforeach()
foreach(var CORVANE_GATEWAY_PROD_STORAGE_PRIMARY CORVANE_GATEWAY_PROD_STORAGE_FALLBACK
            CORVANE_GATEWAY_DEV_STORAGE)
    string(REPLACE ", " ";" urls "${${var}}")
    foreach(url IN LISTS urls)
        if(NOT url MATCHES "^https://[^ ,]+/$")
            message(FATAL_ERROR "${var}: each URL must be https and end with /: '${url}'")
        endif()
    endforeach()
endforeach()
foreach(var CORVANE_GATEWAY_PROD_PUBLIC_KEY CORVANE_GATEWAY_DEV_PUBLIC_KEY CORVANE_UPDATE_PUBLIC_KEY)
    if(NOT "${${var}}" MATCHES "^[A-Za-z0-9+/=]*$")
        message(FATAL_ERROR "${var} must be one line of standard base64")
    endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/gatewaybuildconfig.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/settings/gatewaybuildconfig.h @ONLY)
