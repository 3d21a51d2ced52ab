#!/bin/bash
# `make install` of this build into a temporary DESTDIR, with the default
# prefix: the program and the libraries it loads, the application entry named
# as the program names itself to the desktop, and the icon its entries name,
# at every usual size. Every installed desktop entry must pass
# desktop-file-validate.
set -eu
build=${1:?build folder}
dest=$(mktemp -d "${TMPDIR:-/tmp}/install.XXXXXX")
trap 'rm -rf "$dest"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

DESTDIR="$dest" cmake --install "$build" >"$dest.log" 2>&1 || { cat "$dest.log"; fail "cmake --install"; }
rm -f "$dest.log"
prefix="$dest/usr/local"

# Everything under the prefix, nothing beside it.
outside=$(find "$dest" -mindepth 1 -maxdepth 2 ! -path "$dest/usr" ! -path "$dest/usr/local")
[ -z "$outside" ] || fail "installed outside /usr/local: $outside"

program="$prefix/bin/vadevodive"
[ -x "$program" ] || fail "no program at bin/vadevodive"
missing=$(ldd "$program" | grep 'not found' || true)
[ -z "$missing" ] || fail "the installed program does not find: $missing"

# The gateway transport library, which the program loads itself at its first
# gateway request: found through the program's run path, with all it needs.
runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
transport=
IFS=: read -ra folders <<<"$runpath"
for folder in "${folders[@]}"; do
    folder=${folder//\$ORIGIN/$prefix/bin}
    [ -f "$folder/libcgw.so" ] && transport="$folder/libcgw.so"
done
[ -n "$transport" ] || fail "the program's run path ($runpath) does not reach libcgw.so"
missing=$(ldd "$transport" | grep 'not found' || true)
[ -z "$missing" ] || fail "the installed libcgw.so does not find: $missing"

entry="$prefix/share/applications/VadevodIVE.desktop"
[ -f "$entry" ] || fail "no application entry VadevodIVE.desktop"
grep -qx 'Icon=VadevodIVE' "$entry" || fail "the application entry does not name the icon VadevodIVE"
grep -qx 'Exec=vadevodive' "$entry" || fail "the application entry does not start vadevodive"
count=0
while IFS= read -r -d '' file; do
    count=$((count + 1))
    report=$(desktop-file-validate "$file" 2>&1) || fail "$file: $report"
    if grep -qiE 'error|warning' <<<"$report"; then fail "$file: $report"; fi
done < <(find "$dest" -name '*.desktop' -print0)
[ "$count" -ge 1 ] || fail "no desktop entry installed"

icons="$prefix/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    png="$icons/${size}x${size}/apps/VadevodIVE.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    drawn=$(identify -format '%wx%h' "$png")
    [ "$drawn" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $drawn"
done
[ -f "$icons/scalable/apps/VadevodIVE.svg" ] || fail "no scalable icon"
echo "installed and valid: $count desktop entry(ies), program, libraries and icons"
