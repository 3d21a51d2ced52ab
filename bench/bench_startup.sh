#!/bin/bash
# Start to first frame of the program against a bare Qt Quick Controls window
# (a page stack, a button and a 20-item list) measured in the same run,
# offscreen and under Xvfb: with the fake privileged service up and 1 / 1,000 /
# 10,000 stored servers, with 1,000 servers and no service, and with 1,000
# servers and 10,000 sites. A start is timed from the moment it is started to
# the monotonic time its first frame writes to CORVANE_FIRST_FRAME_FILE, not to
# its exit: the shutdown's waits are not the user's wait for the window. Each
# figure is the median of interleaved starts (BENCH_STARTUP_RUNS, default 7);
# peak memory is the largest resident size of the whole run (both quit right
# after their first frame). Prints every ratio and exits 1 when a limit is
# missed:
#   first frame, service up, 1,000 servers   at most 2x the bare window
#   first frame, service up, 10,000 servers  at most 2.5x the bare window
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

# The settings files, made once in the program's stored form.
for case in "1 0" "1000 0" "10000 0" "1000 10000"; do
    set -- $case
    "$settingsfile" "$root/files/$1-$2.conf" "$1" "$2" || { echo "cannot write settings"; exit 1; }
done

/usr/bin/python3 - "$root" "$program" "$bare" "$display" "${BENCH_STARTUP_RUNS:-7}" <<'PY'
import os, shutil, statistics, subprocess, sys, time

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
               CORVANE_DAEMON_SOCKET=root + "/no-daemon",
               CORVANE_QUIT_AFTER_FIRST_FRAME="1")
    if platform == "xcb":
        env["DISPLAY"] = display
    return env, home

def run(path, env, home, settings=None):
    if settings:
        # A fresh copy each start: the program may rewrite its file.
        target = os.path.join(home, "config/Corvane/VadevodIVE.conf")
        shutil.copyfile(settings, target)
        os.chmod(target, 0o600)
    # Both programs write the monotonic time of their first frame here; what
    # comes after it (the shutdown's waits among them) is not timed.
    stamp = os.path.join(home, "first-frame")
    if os.path.exists(stamp):
        os.remove(stamp)
    env = dict(env, CORVANE_FIRST_FRAME_FILE=stamp)
    start = time.monotonic() * 1000.0
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit("%s exited with %d" % (path, code))
    try:
        with open(stamp) as f:
            frame = float(f.read().strip())
    except (OSError, ValueError):
        sys.exit("%s wrote no first-frame time" % path)
    return frame - start, usage.ru_maxrss / 1024.0

# (name, servers, sites, service up)
cases = [("1_server", 1, 0, True), ("1000_servers", 1000, 0, True),
         ("10000_servers", 10000, 0, True), ("1000_servers_no_service", 1000, 0, False),
         ("1000_servers_10000_sites", 1000, 10000, True)]
platforms = ["offscreen"] + (["xcb"] if display else [])
missed = [] if display else ["xcb: no Xvfb display"]

for platform in platforms:
    label = "xvfb" if platform == "xcb" else platform
    times = {name: [] for name, *_ in cases}
    peaks = {name: [] for name, *_ in cases}
    bare_times, bare_peaks = [], []
    bare_env, bare_home = environment(platform, True, "bare")
    for _ in range(runs):
        # Interleaved, so the bare window and every case see the same load.
        for name, servers, sites, service in cases:
            env, home = environment(platform, service, name)
            ms, peak = run(program, env, home,
                           os.path.join(root, "files", "%d-%d.conf" % (servers, sites)))
            times[name].append(ms)
            peaks[name].append(peak)
        ms, peak = run(bare, bare_env, bare_home)
        bare_times.append(ms)
        bare_peaks.append(peak)

    b = statistics.median(bare_times)
    bp = statistics.median(bare_peaks)
    print("%s: first frame, bare window            median %6.0f ms (min %.0f, max %.0f), peak %.1f MiB"
          % (label, b, min(bare_times), max(bare_times), bp))
    median = {}
    for name, *_ in cases:
        median[name] = statistics.median(times[name])
        print("%s: first frame, %-26s median %6.0f ms (min %.0f, max %.0f), peak %.1f MiB, %.2fx the bare window"
              % (label, name, median[name], min(times[name]), max(times[name]),
                 statistics.median(peaks[name]), median[name] / b))

    def check(what, value, limit):
        verdict = "ok" if value <= limit else "LIMIT MISSED"
        print("%s: ratio %-44s %.2fx (at most %.1fx) %s" % (label, what, value, limit, verdict))
        if value > limit:
            missed.append("%s: %s %.2fx > %.1fx" % (label, what, value, limit))

    check("1000_servers / bare window", median["1000_servers"] / b, 2.0)
    check("10000_servers / bare window", median["10000_servers"] / b, 2.5)
    check("peak memory 1000_servers / bare window", statistics.median(peaks["1000_servers"]) / bp, 2.0)
    check("no service / service up (1000 servers)",
          median["1000_servers_no_service"] / median["1000_servers"], 1.5)
    print("%s: ratio %-44s %.2fx" % (label, "10000_servers / 1000_servers",
                                      median["10000_servers"] / median["1000_servers"]))
    print("%s: ratio %-44s %.2fx" % (label, "10000 sites / no sites (1000 servers)",
                                      median["1000_servers_10000_sites"] / median["1000_servers"]))

if missed:
    print("bench_startup: %d limit(s) missed:" % len(missed))
    for m in missed:
        print("   " + m)
    sys.exit(1)
print("bench_startup: every limit met")
PY
