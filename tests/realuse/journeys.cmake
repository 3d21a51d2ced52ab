# The first journeys: first start, adding a server by key and by file,
# connecting, installing a server through the wizard on the loopback server.
corvane_add_realuse_test(tst_journeys
    JOURNEYS firstStart addByKey addByFile connectAndDisconnect deadServiceWhileConnected runFakesScript installWireGuard
             frozenAfterFirstFrame
    LIBS configs server sshtestserver)
# runFakesScript starts the program as `make run-fakes` does, through the script.
target_compile_definitions(tst_journeys PRIVATE
    CORVANE_RUN_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/run.sh")
