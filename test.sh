#!/usr/bin/env bash
# Builds the programs and every test and runs the tests:
#   ./test.sh [BUILD_DIR [CMAKE_OPTION...]]      (BUILD_DIR: build)
# The Debian packages the tests need are installed first when missing and
# this runs as root; otherwise it stops at once with the line to run.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs (all cores), and
# CTEST_PARALLEL_LEVEL the tests run at once (4).
set -euo pipefail
cd "$(dirname "$0")"

# GoogleTest and pugixml for the tests; MPFR for the single-precision
# functions' tests; groff for the man page's check, man-db, dpkg-dev and
# file for the package's tests.
packages=(g++ cmake libgtest-dev libpugixml-dev libmpfr-dev groff-base man-db dpkg-dev file)
missing=()
if command -v dpkg-query >/dev/null; then
  for p in "${packages[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
  done
fi
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "test.sh: the tests need Debian packages that are missing; install them with" >&2
    echo "sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=${1:-build}
shift $(($# > 0 ? 1 : 0))
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B "$build" -DLINEKIT_TESTS=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "${CTEST_PARALLEL_LEVEL:-4}"
