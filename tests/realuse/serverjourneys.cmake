# Journeys over an own server restored before the start (a scan and a
# container's removal, a WireGuard server-settings change, on the loopback
# server with a slow docker) and over the logs saved after a key import, a
# connection and the news from a slow gateway.
corvane_add_realuse_test(tst_serverjourneys
    JOURNEYS scanAndRemoveContainer wireGuardServerSettings savedLogsHoldNoSecrets
    LIBS configs server sshtestserver)
