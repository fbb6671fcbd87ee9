#!/usr/bin/env bash
# Checks the direction of includes at the bottom of the layering: a file in
# src/db/ includes nothing outside src/db/, and a file in src/core/ includes
# nothing from the shell, an area folder, printing or controls. Exceptions
# stand in EXCEPTIONS with their reason in docs/architecture.md.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# "file:included header" pairs that are allowed although they run upward.
EXCEPTIONS=()

bad=0
report() {
  local pair="$1"
  for ok in "${EXCEPTIONS[@]+"${EXCEPTIONS[@]}"}"; do
    [ "$pair" = "$ok" ] && return 0
  done
  echo "Schichtung verletzt: $pair" >&2
  bad=1
}

# src/db: only its own headers (and system/library headers in <>).
while IFS= read -r line; do
  file="${line%%:*}"; inc="${line#*#include \"}"; inc="${inc%%\"*}"
  case "$inc" in db/*|ui_*) ;; *) report "$file:$inc" ;; esac
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' src/db || true)

# src/core: itself and db only.
while IFS= read -r line; do
  file="${line%%:*}"; inc="${line#*#include \"}"; inc="${inc%%\"*}"
  case "$inc" in core/*|db/*|ui_*) ;; *) report "$file:$inc" ;; esac
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' src/core || true)

if [ "$bad" -ne 0 ]; then
  echo "Die Include-Richtung app -> shell -> Bereiche -> printing, controls -> core -> db ist verletzt." >&2
  exit 1
fi
