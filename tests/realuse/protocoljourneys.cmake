# Journeys through a server's protocol and service pages on the loopback
# server (root only): an Xray save declined at the key question, MTProxy
# started and stopped.
corvane_add_realuse_test(tst_protocoljourneys
    JOURNEYS xrayKeyQuestionDeclined mtProxyStartAndStop
    LIBS configs server sshtestserver)
