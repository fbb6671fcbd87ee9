#!/usr/bin/env bash
# Installs what is missing, builds Wabo and starts it. The program home (its
# database Wabo.rbd and preference file Wabo.pref) is $WABO_HOME, or
# ~/.local/share/Wabo/Programm when that is not set; the folders beside the
# home (backups, remarks) then lie in ~/.local/share/Wabo as well. Arguments
# go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" >/dev/null
build="${WABO_BUILD:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)." >&2
  echo "Wabo ist ein Programm mit Fenstern: bitte in einer Desktop-Sitzung starten" >&2
  echo "oder z. B. mit 'xvfb-run scripts/run.sh' eine virtuelle Anzeige verwenden." >&2
  exit 1
fi
export WABO_HOME="${WABO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/Wabo/Programm}"
mkdir -p "$WABO_HOME"
# A home without a database gets one with the full schema.
QT_QPA_PLATFORM=offscreen "$build/wabo" --home "$WABO_HOME" --init-db
exec "$build/wabo" --home "$WABO_HOME" "$@"
