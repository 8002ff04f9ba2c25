#!/bin/sh
# A machine with only the compiler and CMake: with GoogleTest and pugixml
# hidden, the source tree still configures, with the five programs and no
# tests, and one line names the Debian packages that would add the tests.
#   configure_test.sh CMAKE_COMMAND SOURCE_DIR
set -eu
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "configure test: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$work/build" -G "Unix Makefiles" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_pugixml=ON >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "configure failed"; }
notice="Tests not configured (the programs build without them): sudo apt-get install libgtest-dev libpugixml-dev"
[ "$(grep -c "^$notice\$" "$work/log")" = 1 ] || { cat "$work/log" >&2; fail "no notice naming the packages"; }
"$cmake" --build "$work/build" --target help >"$work/targets"
for p in linekit linekit1 linekit2 linekit3 linekit4; do
  grep -q "^\.\.\. $p\$" "$work/targets" || fail "no target $p"
done
! grep -q "unit_tests\|session_tests" "$work/targets" || fail "the tests were configured"
echo "configure test: the programs configure without the tests' libraries"
