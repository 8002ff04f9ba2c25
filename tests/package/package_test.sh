#!/bin/sh
# The package of the install tree: built with cpack, unpacked with dpkg -x
# into a temporary root, and run from there.
#   package_test.sh BUILD_DIR CPACK_COMMAND VERSION
set -eu
build=$1
cpack=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
tgz=$(ls "$work"/out/*.tar.gz)

# The declared dependencies name the C library.
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "no libc6 in Depends: $(dpkg-deb -f "$deb" Depends)"

# Both packages hold the five programs, the manual and the man page.
files="bin/linekit bin/linekit1 bin/linekit2 bin/linekit3 bin/linekit4 share/linekit/manual.doc share/man/man1/linekit.1"
dpkg-deb -c "$deb" >"$work/deb.list"
tar tzf "$tgz" >"$work/tgz.list"
for f in $files; do
  grep -q "\./usr/$f\$" "$work/deb.list" || fail "$f missing from the .deb"
  grep -q "/$f\$" "$work/tgz.list" || fail "$f missing from the .tar.gz"
done

root=$work/root
dpkg -x "$deb" "$root"
bin=$root/usr/bin
out=$("$bin/linekit" --version)
[ "$out" = "linekit (LineKit Workshop) $version" ] || fail "--version printed: $out"

# A short session from an empty directory: the launcher's two screens, V1,
# then X in Volume 1's menu. The menu can only come from the installed
# linekit1: without it the launcher stops with "File not found".
mkdir "$work/run"
cd "$work/run"
printf '\n\nV1\nX\n' | env -i PATH=/nonexistent "$bin/linekit" >"$work/screen" 2>&1 || fail "session ended with $?"
grep -q 'TYPE THE LETTER OF A MODULE AND PRESS THE <ENTER> KEY. X$' "$work/screen" ||
  fail "no Volume 1 menu: $(tail -n 3 "$work/screen")"
mv "$bin/linekit1" "$work/linekit1.away"
printf '\n\nV1\nX\n' | env -i PATH=/nonexistent "$bin/linekit" >"$work/screen" 2>&1 || true
grep -q 'File not found in linekit' "$work/screen" || fail "V1 did not need the installed linekit1"
mv "$work/linekit1.away" "$bin/linekit1"

# Volume 4 finds the installed manual (share/linekit beside bin) and prints it.
printf 'w\nx\n' | env -i PATH=/nonexistent "$bin/linekit4" >"$work/screen" 2>&1 || fail "linekit4 ended with $?"
grep -q 'USER MANUAL' linekit.prn || fail "the manual was not printed"
echo "package test: $(basename "$deb") and $(basename "$tgz") install and run"
