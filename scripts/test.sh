#!/usr/bin/env bash
# Installs what is missing, builds Wabo and runs every test with ctest.
# Starts throwaway PostgreSQL and MariaDB servers (temporary folders, on
# loopback ports) for the database tests and stops them at the end, whatever
# happens. Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
# The layering of includes at the bottom (core, db) holds.
bash "$root/scripts/check-layers.sh"
bash "$root/scripts/build.sh"
build="${WABO_BUILD:-$root/build}"

source "$root/scripts/servers.sh"
export WABO_REQUIRE_SERVERS=1
export TZ="${TZ:-Europe/Berlin}"

cd "$build"
ctest --output-on-failure -j "${WABO_TEST_JOBS:-8}" "$@"
