# Throwaway PostgreSQL and MariaDB servers for the test and bench commands.
# Sourced: starts both servers in a temporary folder on loopback ports, sets
# the WABO_TEST_PG_* and WABO_TEST_MYSQL_* variables and stops the servers
# on exit, whatever happens. Needs "set -euo pipefail" in the caller.

tmp="$(mktemp -d /tmp/wabo-test-XXXXXX)"
chmod 755 "$tmp"
my_pid=""
PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
# The servers refuse to run as root: as root they run as their system users,
# otherwise as the calling user.
if [ "$(id -u)" -eq 0 ]; then
  as_pg() { su postgres -s /bin/sh -c "$1"; }
  my_user=(--user=mysql)
else
  as_pg() { sh -c "$1"; }
  my_user=()
fi
cleanup() {
  set +e
  # Also a server whose start did not finish is stopped.
  if [ -f "$tmp/pg/postmaster.pid" ]; then
    pg_pid="$(head -n 1 "$tmp/pg/postmaster.pid")"
    as_pg "$PG_BIN/pg_ctl -D '$tmp/pg' -m immediate stop" >/dev/null 2>&1 || kill "$pg_pid" 2>/dev/null
  fi
  if [ -n "$my_pid" ]; then kill "$my_pid" 2>/dev/null; wait "$my_pid" 2>/dev/null; fi
  [ -n "${WABO_KEEP_TMP:-}" ] || rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

free_port() {
  local p
  while :; do
    p=$(( 20000 + RANDOM % 30000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return; }
  done
}

# --- PostgreSQL ----------------------------------------------------------------
pg_port="$(free_port)"
mkdir -p "$tmp/pg" "$tmp/pgsock" "$tmp/pglog"
echo "wabo" > "$tmp/pgpass"
if [ "$(id -u)" -eq 0 ]; then
  chown postgres:postgres "$tmp/pg" "$tmp/pgsock" "$tmp/pglog" "$tmp/pgpass"
fi
as_pg "$PG_BIN/initdb -D '$tmp/pg' -U wabo --pwfile='$tmp/pgpass' -A scram-sha-256 -E UTF8 --locale=C.UTF-8" >"$tmp/pg-init.log" 2>&1 \
  || { cat "$tmp/pg-init.log" >&2; exit 1; }
as_pg "$PG_BIN/pg_ctl -D '$tmp/pg' -l '$tmp/pglog/pg.log' -o \"-p $pg_port -k $tmp/pgsock -c listen_addresses=127.0.0.1 -c fsync=off\" -w start" >/dev/null \
  || { cat "$tmp/pglog/pg.log" >&2; exit 1; }
export WABO_TEST_PG_HOST=127.0.0.1 WABO_TEST_PG_PORT="$pg_port" WABO_TEST_PG_USER=wabo WABO_TEST_PG_PASSWORD=wabo

# --- MariaDB -------------------------------------------------------------------
my_port="$(free_port)"
mkdir -p "$tmp/my" "$tmp/myrun"
if [ "$(id -u)" -eq 0 ]; then chown mysql:mysql "$tmp/my" "$tmp/myrun"; fi
mariadb-install-db --no-defaults "${my_user[@]}" --datadir="$tmp/my" --auth-root-authentication-method=normal \
  --skip-test-db >"$tmp/my-init.log" 2>&1 || { cat "$tmp/my-init.log" >&2; exit 1; }
mariadbd --no-defaults "${my_user[@]}" --datadir="$tmp/my" --port="$my_port" --bind-address=127.0.0.1 \
  --socket="$tmp/myrun/my.sock" --pid-file="$tmp/myrun/my.pid" --lower-case-table-names=1 \
  --character-set-server=utf8mb4 --collation-server=utf8mb4_bin \
  --skip-log-bin --innodb-flush-log-at-trx-commit=0 >"$tmp/my.log" 2>&1 &
my_pid=$!
for _ in $(seq 1 100); do
  mariadb --no-defaults -uroot --socket="$tmp/myrun/my.sock" -e "SELECT 1" >/dev/null 2>&1 && break
  sleep 0.2
done
mariadb --no-defaults -uroot --socket="$tmp/myrun/my.sock" -e "CREATE USER 'wabo'@'%' IDENTIFIED BY 'wabo'; CREATE USER 'wabo'@'localhost' IDENTIFIED BY 'wabo'; GRANT ALL ON *.* TO 'wabo'@'%' WITH GRANT OPTION; GRANT ALL ON *.* TO 'wabo'@'localhost' WITH GRANT OPTION; FLUSH PRIVILEGES;"
export WABO_TEST_MYSQL_HOST=127.0.0.1 WABO_TEST_MYSQL_PORT="$my_port" WABO_TEST_MYSQL_USER=wabo WABO_TEST_MYSQL_PASSWORD=wabo
