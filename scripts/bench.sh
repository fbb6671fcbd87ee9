#!/usr/bin/env bash
# Benchmark of bulk database work (backup, restore, year-group archive and
# insert) on a generated school, each beside the engine's own bulk path as a
# floor, and of switching students in the student window beside the reads
# of its grade page, and of the school reports of one year group as PDF
# beside the same drawing calls replayed onto a PDF writer. Starts throwaway PostgreSQL and MariaDB servers like
# test.sh, builds the bench programs and prints tables. Not part of the tests; it asserts
# nothing about time.
#
#   scripts/bench.sh [--students N] [--type StS|Gy]
#   scripts/bench.sh --prognoses-only [--students N] [--type StS|Gy]
#       only the prognosis refresh of a year group (SQLite); no servers.
#   scripts/bench.sh --write-school FILE [--students N] [--type StS|Gy]
#       writes the generated school into a new SQLite file (current schema)
#       that the program can open; no servers are started.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh"
build="${WABO_BUILD:-$root/build}"
# The bench folder is not in the build's file list: configure again.
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target wabo-bench wabo-bench-schueler wabo-bench-zeugnisse -j "${WABO_JOBS:-$(nproc)}"

args=("$@")
for a in "${args[@]}"; do
  if [ "$a" = "--write-school" ] || [ "$a" = "--prognoses-only" ]; then
    # A relative file name is meant from the caller's folder. Neither job
    # needs the servers.
    exec "$build/wabo-bench" "${args[@]}"
  fi
done

source "$root/scripts/servers.sh"
export TZ="${TZ:-Europe/Berlin}"
"$build/wabo-bench" "${args[@]}"
# The student window on the generated school (SQLite, offscreen).
"$build/wabo-bench-schueler" "${args[@]}"
# The school reports of one year group into one PDF (SQLite, offscreen).
"$build/wabo-bench-zeugnisse" "${args[@]}"
