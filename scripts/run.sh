#!/bin/bash
# Starts the program built in <build dir> (make run, make run-fakes).
#   scripts/run.sh <build dir>          the program against the real privileged
#                                       service and tunnel daemon
#   scripts/run.sh <build dir> --fakes  with the fake service and daemon of
#                                       tests/support/ on private sockets
# Any further arguments go to the program (its --import, for one).
set -u
build=${1:?build folder}
shift
fakes=
if [ "${1:-}" = --fakes ]; then
    fakes=--fakes
    shift
fi
program="$build/app/vadevodive"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    target=run
    [ "$fakes" = --fakes ] && target=run-fakes
    echo "No display to show the window on. Run it on a virtual one:"
    echo "    xvfb-run -a make $target"
    exit 1
fi

if [ "$fakes" != --fakes ]; then
    if [ ! -S /tmp/local:VadevodIveIpcInterface ]; then
        echo "The privileged service is not running (no socket /tmp/local:VadevodIveIpcInterface):"
        echo "the program starts, but cannot open a connection. 'make run-fakes' starts it"
        echo "together with the fake privileged service and tunnel daemon of tests/support/."
    fi
    exec "$program" "$@"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/vadevodive-fakes.XXXXXX") || exit 1
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT INT TERM
"$build/tests/support/fakeprivilegedservice" --socket "$dir/service" >"$dir/service.log" 2>&1 &
pids+=($!)
"$build/tests/support/faketunneldaemon" --socket "$dir/daemon" >"$dir/daemon.log" 2>&1 &
pids+=($!)
echo "Fake privileged service and tunnel daemon on $dir (their logs: service.log, daemon.log)"
CORVANE_SERVICE_SOCKET="$dir/service" CORVANE_DAEMON_SOCKET="$dir/daemon" "$program" "$@" &
program_pid=$!
# A session end or Ctrl+C that reaches this script ends the program too (and,
# on the way out, the fakes); bash would otherwise wait for the program first.
trap 'kill "$program_pid" 2>/dev/null' INT TERM
status=0
while kill -0 "$program_pid" 2>/dev/null; do
    wait "$program_pid"
    status=$?
done
exit "$status"
