#!/bin/sh
# The packages of the install tree, built with cpack. The tarball is
# unpacked and run; the .deb is installed for real by dpkg into a throwaway
# root with an empty package database, run from there and removed again.
#   package_test.sh BUILD_DIR CPACK_COMMAND VERSION HARDENED
# (HARDENED: 1 where the programs are built with Debian's hardening, 0 in a
# sanitizer build.)
# Exit status 77 (skipped) where dpkg is missing, or where this runs neither
# as root nor with fakeroot at hand.
set -eu
build=$1
cpack=$2
version=$3
hardened=$4
skip() { echo "package test skipped: $*"; exit 77; }
fail() { echo "package test: $*" >&2; exit 1; }
command -v dpkg >/dev/null || skip "dpkg is not installed"
if [ "$(id -u)" -eq 0 ]; then
  as_root=
elif command -v fakeroot >/dev/null; then
  as_root=fakeroot
else
  skip "dpkg installs only as root or under fakeroot (Debian package fakeroot)"
fi
# dpkg looks for ldconfig and start-stop-daemon on PATH.
PATH=$PATH:/usr/sbin:/sbin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
tgz=$(ls "$work"/out/*.tar.gz)

# What each package holds: the .deb the manual where Debian keeps
# documentation, with the copyright file and changelog; the tarball the tree
# of `cmake --install`.
programs="bin/linekit bin/linekit1 bin/linekit2 bin/linekit3 bin/linekit4"
man_pages="share/man/man1/linekit.1.gz share/man/man1/linekit1.1.gz share/man/man1/linekit2.1.gz
  share/man/man1/linekit3.1.gz share/man/man1/linekit4.1.gz"
dpkg-deb -c "$deb" >"$work/deb.list"
tar tzf "$tgz" >"$work/tgz.list"
for f in $programs $man_pages share/doc/linekit/manual.doc share/doc/linekit/copyright \
         share/doc/linekit/changelog.Debian.gz share/lintian/overrides/linekit; do
  grep -q " \./usr/$f\( -> .*\)\?\$" "$work/deb.list" || fail "$f missing from the .deb"
done
! grep -q "/share/linekit/" "$work/deb.list" || fail "the .deb holds share/linekit"
for f in $programs $man_pages share/linekit/manual.doc share/doc/linekit/LICENSE; do
  grep -q "/$f\$" "$work/tgz.list" || fail "$f missing from the .tar.gz"
done
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "no libc6 in Depends: $(dpkg-deb -f "$deb" Depends)"

# The tarball's Volume 4 prints the manual from share/linekit beside bin.
mkdir "$work/tree" "$work/tree-run"
tar xzf "$tgz" -C "$work/tree"
(cd "$work/tree-run" && printf 'w\nx\n' | env -i PATH=/nonexistent "$work"/tree/*/bin/linekit4 >"$work/screen" 2>&1) ||
  fail "the tarball's linekit4 ended with $?: $(tail -n 2 "$work/screen")"
grep -q 'USER MANUAL' "$work/tree-run/linekit.prn" || fail "the tarball's manual was not printed"

# Installed into a root of its own: a package database that knows nothing,
# so the C library it depends on is taken as there (it is the machine's).
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_root() { $as_root dpkg --root="$root" --log=/dev/null "$@"; }
dpkg_root --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
bin=$root/usr/bin

out=$("$bin/linekit" --version | head -n 1)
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

# Volume 4 finds the installed manual in /usr/share/doc/linekit (the .deb
# has no other) and prints it whole.
printf 'w\nx\n' | env -i PATH=/nonexistent "$bin/linekit4" >"$work/screen" 2>&1 || fail "linekit4 ended with $?"
grep -q 'USER MANUAL' linekit.prn || fail "the manual was not printed"

# Each volume's name finds the man page.
if command -v man >/dev/null; then
  page=$(MANPATH=$root/usr/share/man man -w linekit3) || fail "man -w linekit3 found nothing"
  # (man names the page a link leads to.)
  case $page in "$root"/usr/share/man/man1/linekit*.1.gz) ;; *) fail "man -w linekit3 gave $page" ;; esac
  zcat "$page" | grep -q '^\.TH LINEKIT 1' || fail "linekit3's page is not linekit(1)"
else
  echo "package test: man is not installed, the man pages' lookup not tried"
fi

# The programs carry no compiler notes and, hardened, resolve every symbol
# at the start.
if command -v readelf >/dev/null; then
  for p in $programs; do
    ! readelf -S "$root/usr/$p" | grep -q '\.comment' || fail "$p has a .comment section"
    [ "$hardened" = 0 ] || readelf -d "$root/usr/$p" | grep -q 'FLAGS.*NOW' || fail "$p is not linked with -z now"
  done
fi

# Removed, the package leaves nothing but the empty database behind.
cd "$work"
dpkg_root -r linekit >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -r failed"; }
left=$(find "$root" -mindepth 1 ! -path "$root/var" ! -path "$root/var/lib" ! -path "$root/var/lib/dpkg" \
         ! -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || fail "left behind after removal: $left"
! ls "$root/var/lib/dpkg/info" | grep -q '^linekit\.' || fail "dpkg still lists linekit's files"
echo "package test: $(basename "$deb") installs, runs and is removed; $(basename "$tgz") runs"
