#!/bin/bash
# Start to first frame of the program (offscreen, fake privileged service up,
# 1,000 stored servers) against a bare Qt Quick Controls window measured in the
# same run: median of ten starts each, the ratio, and the program's peak RSS.
# Usage: bench/bench_startup.sh <build dir>   (make bench passes build/bench)
set -u
build=${1:?build folder}
program="$build/app/vadevodive"
bare="$build/bench/barequickwindow"
fake="$build/bench/support/fakeprivilegedservice"
for f in "$program" "$bare" "$fake"; do
    [ -x "$f" ] || { echo "missing $f: build $build first"; exit 1; }
done

root=$(mktemp -d "${TMPDIR:-/tmp}/bench-startup.XXXXXX") || exit 1
fake_pid=
cleanup() {
    [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null && wait "$fake_pid" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT INT TERM
mkdir -p "$root/config/Corvane" "$root/data" "$root/runtime" "$root/home" "$root/tmp"
chmod 700 "$root/runtime"

"$fake" --socket "$root/service" >/dev/null 2>&1 &
fake_pid=$!

/usr/bin/python3 - "$root" "$program" "$bare" <<'PY'
import json, os, statistics, subprocess, sys, time

root, program, bare = sys.argv[1:4]

# 1,000 self-hosted servers in the settings file, in the form the list keeps.
servers = [{
    "format_version": 1, "description": "Server %d" % i,
    "hostName": "192.0.2.%d" % (i % 250 + 1),
    "containers": [{"container": "corvane-wireguard", "wireguard": {"port": "51820"}}],
    "defaultContainer": "corvane-wireguard", "dns1": "1.1.1.1",
} for i in range(1000)]
text = json.dumps(servers, separators=(",", ":")).replace("\\", "\\\\").replace('"', '\\"')
with open(os.path.join(root, "config/Corvane/VadevodIVE.conf"), "w") as f:
    f.write('[Servers]\nserversList="%s"\n' % text)
os.chmod(os.path.join(root, "config/Corvane/VadevodIVE.conf"), 0o600)

env = dict(os.environ,
           HOME=root + "/home", XDG_CONFIG_HOME=root + "/config",
           XDG_DATA_HOME=root + "/data", XDG_RUNTIME_DIR=root + "/runtime",
           TMPDIR=root + "/tmp", QT_QPA_PLATFORM="offscreen",
           CORVANE_SERVICE_SOCKET=root + "/service",
           CORVANE_DAEMON_SOCKET=root + "/no-daemon",
           CORVANE_QUIT_AFTER_FIRST_FRAME="1")

def run(path):
    start = time.monotonic()
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit("%s exited with %d" % (path, proc.returncode))
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0

runs = {"program": [], "bare": []}
rss = []
for _ in range(10):
    # Interleaved, so both see the same load.
    ms, peak = run(program)
    runs["program"].append(ms)
    rss.append(peak)
    runs["bare"].append(run(bare)[0])

p = statistics.median(runs["program"])
b = statistics.median(runs["bare"])
print("startup_to_first_frame/program_1000_servers  median %.0f ms  (min %.0f, max %.0f)"
      % (p, min(runs["program"]), max(runs["program"])))
print("startup_to_first_frame/bare_quick_window     median %.0f ms  (min %.0f, max %.0f)"
      % (b, min(runs["bare"]), max(runs["bare"])))
print("startup_to_first_frame/ratio                 %.2fx (limit 2.5x)" % (p / b))
print("peak_rss/program_1000_servers                %.1f MiB (limit 120 MiB)" % max(rss))
PY
