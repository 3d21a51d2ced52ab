#!/bin/bash
# Start of the program against a bare Qt Quick Controls window (a page stack,
# a button and a 20-item list) measured in the same run, offscreen and under
# Xvfb: with the fake privileged service up and 1 / 1,000 / 10,000 stored
# servers, with 1,000 servers and no service, and with 1,000 servers and
# 10,000 sites. The settings files are made by the program's own importer and
# repositories (benchsettingsfile): a mix of ten kinds, the default server at
# 73% of the list. Each start is timed from the moment it is started to two
# moments, on the monotonic clock both processes share:
#   first frame  the time the window's first frame writes to
#                CORVANE_FIRST_FRAME_FILE;
#   settled      the home page is whole (CORVANE_HOME_COMPLETE_FILE: the
#                start's server rows are in and the warm-up frame is drawn)
#                and the window's thread has settled: the end of the last tick
#                of its 20 ms timer probe (CORVANE_TIMER_PROBE) that came more
#                than 50 ms late, or the first frame or the whole page if
#                later, followed by a second with no such tick.
# The process is then ended by SIGTERM; its shutdown is not the user's wait,
# but how it ends is read: the program must exit 0 (it quits on SIGTERM), the
# bare window must die of the signal (it has no handler); anything else (a
# crash at shutdown, a hang ended by SIGKILL) fails the run. Each figure
# is the median of interleaved starts (BENCH_STARTUP_RUNS, default 7); peak
# memory is the largest resident size of the whole run. Prints every ratio and
# exits 1 when a limit is missed:
#   first frame, service up, 1,000 servers   at most 2x the bare window
#   first frame, service up, 10,000 servers  at most 2.5x the bare window
#   settled, service up, 1,000 servers       at most 2.5x the bare window's
#   settled, service up, 10,000 servers      at most 3x the bare window's
#   peak memory, service up, 1,000 servers   at most 2x the bare window's
#   first frame without the service          at most 1.5x the start with it
# Usage: bench/bench_startup.sh <build dir>   (make bench passes build/bench)
set -u
build=${1:?build folder}
program="$build/app/vadevodive"
bare="$build/bench/barequickwindow"
fake="$build/bench/support/fakeprivilegedservice"
settingsfile="$build/bench/benchsettingsfile"
for f in "$program" "$bare" "$fake" "$settingsfile"; do
    [ -x "$f" ] || { echo "missing $f: build $build first"; exit 1; }
done

root=$(mktemp -d "${TMPDIR:-/tmp}/bench-startup.XXXXXX") || exit 1
fake_pid=
xvfb_pid=
cleanup() {
    [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null && wait "$fake_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT INT TERM
mkdir -p "$root/runtime" "$root/home" "$root/tmp" "$root/files"
chmod 700 "$root/runtime"

"$fake" --socket "$root/service" >/dev/null 2>&1 &
fake_pid=$!

# A private display; Xvfb writes its number to the file once it is ready.
display=
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$root/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
        number=$(tr -dc 0-9 <"$root/display")
        [ -n "$number" ] && { display=":$number"; break; }
        sleep 0.1
    done
fi
[ -n "$display" ] || echo "Xvfb did not start: offscreen figures only (a limit missed)"

# The settings files, made once by the program's own importer and store.
for case in "1 0" "1000 0" "10000 0" "1000 10000"; do
    set -- $case
    "$settingsfile" "$root/files/$1-$2.conf" "$1" "$2" || { echo "cannot write settings"; exit 1; }
done

/usr/bin/python3 - "$root" "$program" "$bare" "$display" "${BENCH_STARTUP_RUNS:-7}" <<'PY'
import os, shutil, signal, statistics, subprocess, sys, time

root, program, bare, display, runs = sys.argv[1:6]
runs = int(runs)

def environment(platform, service, name):
    home = os.path.join(root, "run", name)
    shutil.rmtree(home, ignore_errors=True)
    for sub in ("config/Corvane", "data", "home", "tmp"):
        os.makedirs(os.path.join(home, sub))
    os.chmod(os.path.join(home, "config/Corvane"), 0o700)
    env = dict(os.environ,
               HOME=home + "/home", XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data", XDG_RUNTIME_DIR=root + "/runtime",
               TMPDIR=home + "/tmp", QT_QPA_PLATFORM=platform,
               CORVANE_SERVICE_SOCKET=root + ("/service" if service else "/no-service"),
               CORVANE_DAEMON_SOCKET=root + "/no-daemon")
    env.pop("CORVANE_QUIT_AFTER_FIRST_FRAME", None)
    if platform == "xcb":
        env["DISPLAY"] = display
    return env, home

LATE_MS = 50      # a tick later than this is a stall the user sees
QUIET_MS = 1000   # settled: this long without one
WAIT_S = 120      # a start that never settles fails the run

def read_stamp(path):
    try:
        with open(path) as f:
            return float(f.read().strip())
    except (OSError, ValueError):
        return None

def settled_at(probe, frame, home):
    """The settled moment, or None while the window has not settled yet."""
    if frame is None or home is None:
        return None
    last_late, last_tick = None, None
    try:
        with open(probe) as f:
            for line in f:
                # "<tick> <lateness>", the program's own probe adding its
                # run delay as a third figure.
                parts = line.split()
                if len(parts) not in (2, 3) or not line.endswith("\n"):
                    continue
                tick, lateness = float(parts[0]), float(parts[1])
                last_tick = tick
                if lateness > LATE_MS:
                    last_late = tick
    except OSError:
        return None
    begin = max(frame, home, last_late if last_late is not None else frame)
    if last_tick is not None and last_tick >= begin + QUIET_MS:
        return begin
    return None

def run(path, env, home, settings=None, quits_on_term=True):
    if settings:
        # A fresh copy each start: the program may rewrite its file.
        target = os.path.join(home, "config/Corvane/VadevodIVE.conf")
        shutil.copyfile(settings, target)
        os.chmod(target, 0o600)
    stamps = {}
    for name in ("first-frame", "home-complete", "probe"):
        stamps[name] = os.path.join(home, name)
        if os.path.exists(stamps[name]):
            os.remove(stamps[name])
    env = dict(env, CORVANE_FIRST_FRAME_FILE=stamps["first-frame"],
               CORVANE_HOME_COMPLETE_FILE=stamps["home-complete"],
               CORVANE_TIMER_PROBE=stamps["probe"])
    start = time.monotonic() * 1000.0
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    settled = frame = usage = None
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        pid, _, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid == proc.pid:
            break
        usage = None
        frame = read_stamp(stamps["first-frame"])
        settled = settled_at(stamps["probe"], frame, read_stamp(stamps["home-complete"]))
        if settled is not None:
            break
        time.sleep(0.05)
    exited = usage is not None
    if not exited:
        proc.send_signal(signal.SIGTERM)
        end = time.monotonic() + 20
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid == proc.pid:
                break
            if time.monotonic() > end:
                proc.kill()
                _, status, usage = os.wait4(proc.pid, 0)
                sys.exit("%s did not end within 20 s of SIGTERM (killed)" % path)
            time.sleep(0.02)
        expected = "exit 0" if quits_on_term else "signal %d" % signal.SIGTERM
        ended = (("exit %d" % os.waitstatus_to_exitcode(status)) if os.WIFEXITED(status)
                 else "signal %d" % os.WTERMSIG(status))
        if ended != expected:
            sys.exit("%s ended on SIGTERM with %s, not %s" % (path, ended, expected))
    # Reaped above by wait4, with its resource use (the whole run's peak):
    # Popen must not wait for it again.
    proc.returncode = 0
    if frame is None:
        sys.exit("%s wrote no first-frame time" % path)
    if settled is None:
        sys.exit("%s did not settle within %d s%s" % (path, WAIT_S, " (it ended)" if exited else ""))
    return frame - start, settled - start, usage.ru_maxrss / 1024.0

# (name, servers, sites, service up)
cases = [("1_server", 1, 0, True), ("1000_servers", 1000, 0, True),
         ("10000_servers", 10000, 0, True), ("1000_servers_no_service", 1000, 0, False),
         ("1000_servers_10000_sites", 1000, 10000, True)]
platforms = ["offscreen"] + (["xcb"] if display else [])
missed = [] if display else ["xcb: no Xvfb display"]

for platform in platforms:
    label = "xvfb" if platform == "xcb" else platform
    frames = {name: [] for name, *_ in cases}
    settles = {name: [] for name, *_ in cases}
    peaks = {name: [] for name, *_ in cases}
    bare_frames, bare_settles, bare_peaks = [], [], []
    bare_env, bare_home = environment(platform, True, "bare")
    for _ in range(runs):
        # Interleaved, so the bare window and every case see the same load.
        for name, servers, sites, service in cases:
            env, home = environment(platform, service, name)
            frame, settled, peak = run(program, env, home,
                                       os.path.join(root, "files", "%d-%d.conf" % (servers, sites)))
            frames[name].append(frame)
            settles[name].append(settled)
            peaks[name].append(peak)
        frame, settled, peak = run(bare, bare_env, bare_home, quits_on_term=False)
        bare_frames.append(frame)
        bare_settles.append(settled)
        bare_peaks.append(peak)

    b = statistics.median(bare_frames)
    bs = statistics.median(bare_settles)
    bp = statistics.median(bare_peaks)
    def figures(what, values, base):
        m = statistics.median(values)
        return ("%s median %6.0f ms (min %.0f, max %.0f), %.2fx the bare window's"
                % (what, m, min(values), max(values), m / base))
    print("%s: %-26s first frame median %6.0f ms (min %.0f, max %.0f), settled median %6.0f ms "
          "(min %.0f, max %.0f), peak %.1f MiB"
          % (label, "bare window", b, min(bare_frames), max(bare_frames), bs, min(bare_settles),
             max(bare_settles), bp))
    median, settled = {}, {}
    for name, *_ in cases:
        median[name] = statistics.median(frames[name])
        settled[name] = statistics.median(settles[name])
        print("%s: %-26s %s; %s; peak %.1f MiB"
              % (label, name, figures("first frame", frames[name], b),
                 figures("settled", settles[name], bs), statistics.median(peaks[name])))

    def check(what, value, limit):
        verdict = "ok" if value <= limit else "LIMIT MISSED"
        print("%s: ratio %-48s %.2fx (at most %.1fx) %s" % (label, what, value, limit, verdict))
        if value > limit:
            missed.append("%s: %s %.2fx > %.1fx" % (label, what, value, limit))

    check("first frame 1000_servers / bare window", median["1000_servers"] / b, 2.0)
    check("first frame 10000_servers / bare window", median["10000_servers"] / b, 2.5)
    check("settled 1000_servers / bare window", settled["1000_servers"] / bs, 2.5)
    check("settled 10000_servers / bare window", settled["10000_servers"] / bs, 3.0)
    check("peak memory 1000_servers / bare window", statistics.median(peaks["1000_servers"]) / bp, 2.0)
    check("first frame no service / service up (1000 servers)",
          median["1000_servers_no_service"] / median["1000_servers"], 1.5)
    print("%s: ratio %-48s %.2fx" % (label, "settled 10000_servers / 1000_servers",
                                      settled["10000_servers"] / settled["1000_servers"]))
    print("%s: ratio %-48s %.2fx" % (label, "settled 10000 sites / no sites (1000 servers)",
                                      settled["1000_servers_10000_sites"] / settled["1000_servers"]))

if missed:
    print("bench_startup: %d limit(s) missed:" % len(missed))
    for m in missed:
        print("   " + m)
    sys.exit(1)
print("bench_startup: every limit met")
PY
