#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test: once in the ordinary build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer (an overrun fails the run).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
jobs="$(nproc)"

"$here/scripts/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$here/build" && ctest --output-on-failure -j "$jobs")

"$here/scripts/build.sh" "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON
# Qt keeps some allocations until exit; leaks are not what this run looks for.
(cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")
