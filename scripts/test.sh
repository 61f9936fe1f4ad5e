#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them under the sanitizers.
# Every C++ file must be formatted as .clang-format says, and every warning is an error.
# QUORVEL_NO_SANITIZE=1 skips the second round while working.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
scripts/build.sh build -DQUORVEL_WERROR=ON
(cd build && ctest --output-on-failure -j2)

if [ "${QUORVEL_NO_SANITIZE:-0}" != "1" ]; then
  scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd build-asan && ctest --output-on-failure -j2)
fi
