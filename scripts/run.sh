#!/usr/bin/env bash
# Sets up, builds and starts Quorvel; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/src/quorvel ]; then
  exec build/src/quorvel "$@"
fi
exec build/src/quorvel-cli "${@:---help}"
