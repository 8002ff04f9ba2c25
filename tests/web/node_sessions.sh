#!/usr/bin/env bash
# The session tests of the native build run against the web build's
# programs under node, with the native expectations: the same bytes on the
# screen, in the report files and on the printer.
#   tests/web/node_sessions.sh [NATIVE_BUILD_DIR] [WEB_BUILD_DIR]
# Left out, as they cannot apply to the web build under node:
#   LineEditor.*                       a pseudo-terminal (forkpty) drives the
#   Faults.CtrlCAtAPrompt...,          native terminal and its signals; the
#   Faults.HangUpAndTermination...     page's terminal is tested in the browser
#   Volume4.PrinterCommand...,         a printer command (|cmd) or a named pipe
#   Volume4.PrinterThatStops...,       as the printer: the page has no
#   Volume4.NamedPipeWithoutAReader... processes and no pipes
#   Runner.NoProcessOutlives...        (the runner's own test of a printer
#                                      command left running)
#   CommandLine.InstalledTree...       installs the native build with CMake
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build}
web=${2:-build-web}
exclude='LineEditor.*'
exclude+=':Faults.CtrlCAtAPromptClosesTheOpenReportFile:Faults.HangUpAndTerminationEndThroughBreak'
exclude+=':Volume4.PrinterCommandReceivesTheManual:Volume4.PrinterThatStopsTakingOutputTimesOut'
exclude+=':Volume4.NamedPipeWithoutAReaderIsDeviceFault:Runner.NoProcessOutlivesATimeoutOrADeviceTimeout'
exclude+=':CommandLine.InstalledTreeRunsFromAnyDirectory'

export LINEKIT_TEST_PROGRAMS_DIR=$PWD/$web/node/programs
test -x "$LINEKIT_TEST_PROGRAMS_DIR/linekit" || { echo "no web build in $web" >&2; exit 1; }
# At most four shards: the machine is shared.
shards=$(nproc)
[ "$shards" -gt 4 ] && shards=4
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "$native/tests/session_tests" --gtest_filter="-$exclude" >"$logs/$i" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
passed=$(cat "$logs"/* | awk '/^\[  PASSED  \]/ { n += $4 } END { print n + 0 }')
failed=$(cat "$logs"/* | grep -c '^\[  FAILED  \] [A-Za-z].*(' || true)
if [ "$status" -ne 0 ]; then
  cat "$logs"/* | grep -B2 -A30 '^\[  FAILED  \]' | head -400
fi
echo "node: ${passed} passed, ${failed} failed"
exit $status
