#!/usr/bin/env bash
# Installs the Debian packages Wabo needs to build, run and test.
# Idempotent: quiet when everything is there already.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libsqlite3-dev sqlite3 libsqlcipher-dev
  libpq-dev postgresql
  libmariadb-dev mariadb-server mariadb-client
  libxml2-dev libpcre2-dev libssl-dev
  fonts-liberation fonts-dejavu-core poppler-utils tzdata
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
# The server packages start their system services on install; the tests run
# their own throwaway servers, so the system ones are not needed.
if command -v service >/dev/null 2>&1; then
  $SUDO service mariadb stop >/dev/null 2>&1 || true
  $SUDO service postgresql stop >/dev/null 2>&1 || true
fi
