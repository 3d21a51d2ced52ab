# The first journeys: first start, adding a server, connecting, restoring a
# backup and sharing, installing a server through the wizard.
corvane_add_realuse_test(tst_journeys JOURNEYS firstStart LIBS configs server sshtestserver)
