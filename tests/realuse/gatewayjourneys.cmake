# Journeys over the hosted VPN service with a slow fake API gateway: a stored
# service's location and native files, and a free sign-up with a protocol
# change. The window is read straight from the X server (the driver's
# WindowReader) to time the busy overlay after a key press.
corvane_add_realuse_test(tst_gatewayjourneys
    JOURNEYS hostedLocationAndFiles freeSignUpAndProtocol
    LIBS configs)
