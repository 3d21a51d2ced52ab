#!/bin/sh
# Runs one test binary with a private HOME, XDG folders and TMPDIR, removed
# afterwards, so tests never see the real user's files or each other's.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/corvane-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT INT TERM
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" "$root/runtime" "$root/tmp"
chmod 700 "$root/runtime"
HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
XDG_CACHE_HOME="$root/cache" XDG_STATE_HOME="$root/state" XDG_RUNTIME_DIR="$root/runtime" \
TMPDIR="$root/tmp" "$@"
