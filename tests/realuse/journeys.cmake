# The first journeys: first start, adding a server by key and by file,
# connecting, installing a server through the wizard on the loopback server.
corvane_add_realuse_test(tst_journeys
    JOURNEYS firstStart addByKey addByFile connectAndDisconnect installWireGuard
    LIBS configs server sshtestserver)
