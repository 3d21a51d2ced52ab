#!/usr/bin/python3
# A stand-in for each program bench/bench_startup.sh starts, chosen by the
# name it is started under (tst_testchecks lays out a build folder of them):
# the settings maker writes its file, the privileged service waits to be
# ended, and the program and the bare window stamp their first frame and
# whole page at once, keep a timer probe that is never late, and end on
# SIGTERM as STANDIN_PROGRAM_END or STANDIN_BARE_END says: "exit N", "crash"
# (a segmentation fault at shutdown) or "signal" (no handler: the signal's
# own end).
import os
import resource
import signal
import sys
import time

name = os.path.basename(sys.argv[0])
if name == "benchsettingsfile":
    with open(sys.argv[1], "w") as f:
        f.write("[Servers]\n")
    sys.exit(0)
if name == "fakeprivilegedservice":
    while True:
        signal.pause()

end = os.environ.get("STANDIN_PROGRAM_END" if name == "vadevodive" else "STANDIN_BARE_END",
                     "signal")


def on_term(*_):
    if end == "crash":
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        signal.signal(signal.SIGSEGV, signal.SIG_DFL)
        os.kill(os.getpid(), signal.SIGSEGV)
    sys.exit(int(end.split()[1]))


if end != "signal":
    signal.signal(signal.SIGTERM, on_term)


def stamp(variable):
    path = os.environ.get(variable)
    if path:
        with open(path + ".part", "w") as f:
            f.write("%d\n" % (time.monotonic() * 1000))
        os.replace(path + ".part", path)


stamp("CORVANE_FIRST_FRAME_FILE")
stamp("CORVANE_HOME_COMPLETE_FILE")
with open(os.environ["CORVANE_TIMER_PROBE"], "a", buffering=1) as probe:
    while True:
        probe.write("%d 0\n" % (time.monotonic() * 1000))
        time.sleep(0.02)
