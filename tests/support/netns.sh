#!/bin/sh
# Runs a test in a network namespace of its own with nothing but a loopback
# device, so a test that needs the program's fixed ports (10808, 10809 upward,
# 49490) never meets another test run or a user's own proxy on them.
# As root the namespace is made directly, otherwise inside a new user
# namespace. When neither works the test is skipped (exit 77) - but not as
# root: there that means a broken machine, and a skip would hide it.
set -u
PATH="$PATH:/usr/sbin:/sbin"
export PATH

# Brings up loopback inside the new namespace, then becomes the test.
inner='ip link set lo up || { echo "netns.sh: cannot bring up loopback" >&2; exit 1; }; exec "$@"'

if [ "$(id -u)" -eq 0 ]; then
    if unshare --net true 2>/dev/null; then
        exec unshare --net -- sh -c "$inner" netns "$@"
    fi
    echo "FAIL: running as root, yet no network namespace can be made (unshare --net)" >&2
    exit 1
fi
if unshare --user --map-root-user --net true 2>/dev/null; then
    exec unshare --user --map-root-user --net -- sh -c "$inner" netns "$@"
fi
echo "SKIP: no private network namespace (needs root or user namespaces)" >&2
exit 77
