#!/bin/sh
# libcgw.so exports the twelve entry points of cgw.h and nothing else: no
# internal symbol, no bridge, no version node symbol.
# Usage: tst_cgw_exports.sh LIBCGW_SO CGW_H
set -u
lib=$1
header=$2
want='cgw_abi_version
cgw_cancel_cancel
cgw_cancel_create
cgw_cancel_destroy
cgw_client_create
cgw_client_destroy
cgw_error_string
cgw_export_state
cgw_import_state
cgw_post
cgw_result_free
cgw_string_free'

got=$(nm -D --defined-only "$lib" | awk '{ print $NF }' | LC_ALL=C sort) || exit 1
if [ "$got" != "$want" ]; then
    echo "FAIL: exported symbols differ from the twelve entry points"
    printf 'got:\n%s\n' "$got"
    exit 1
fi
# Functions only: no data of the library is reachable from outside.
others=$(nm -D --defined-only "$lib" | awk '$2 != "T" { print }')
if [ -n "$others" ]; then
    echo "FAIL: exported symbols that are not functions:"
    echo "$others"
    exit 1
fi
# The header declares exactly these, each once.
declared=$(grep -o '^CGW_API[^(]*(' "$header" | sed 's/.*[ *]\(cgw_[a-z_]*\)($/\1/' | LC_ALL=C sort)
if [ "$declared" != "$want" ]; then
    echo "FAIL: cgw.h declares other entry points"
    printf 'declared:\n%s\n' "$declared"
    exit 1
fi
echo "libcgw.so exports exactly the twelve cgw_ entry points"
