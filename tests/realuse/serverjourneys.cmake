# Journeys over an own server restored before the start: a scan and a
# container's removal, a WireGuard server-settings change, on the loopback
# server with a slow docker.
corvane_add_realuse_test(tst_serverjourneys
    JOURNEYS scanAndRemoveContainer wireGuardServerSettings
    LIBS configs server sshtestserver)
