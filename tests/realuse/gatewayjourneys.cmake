# Journeys over the hosted VPN service with a slow fake API gateway: a stored
# service's location and native files, and a free sign-up with a protocol
# change. The window is read straight from the X server (libxcb) to time the
# busy overlay after a key press.
find_library(CORVANE_XCB_LIBRARY xcb REQUIRED)
find_path(CORVANE_XCB_INCLUDE xcb/xcb.h REQUIRED)
corvane_add_realuse_test(tst_gatewayjourneys
    JOURNEYS hostedLocationAndFiles freeSignUpAndProtocol
    LIBS configs ${CORVANE_XCB_LIBRARY})
target_include_directories(tst_gatewayjourneys PRIVATE ${CORVANE_XCB_INCLUDE})
