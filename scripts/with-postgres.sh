#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL of its own: initdb into a temporary folder, a free
# port, a socket folder in /tmp, trust for local connections only. The command finds the server's
# address in CRATELUNE_LB_TEST_POSTGRES. PostgreSQL refuses to run as root, so as root the server
# runs as an unprivileged user. Without PostgreSQL's programs the command runs without the
# variable, and its PostgreSQL tests say they were skipped.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "*** with-postgres: PostgreSQL is not installed (apt-get install postgresql); its tests will be SKIPPED" >&2
  exec "$@"
fi

as_owner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  id "$owner" >/dev/null 2>&1 || owner=nobody
  as_owner=(runuser -u "$owner" --)
fi

dir=$(mktemp -d /tmp/cratelune-pg.XXXXXX)
chmod 755 "$dir"
mkdir "$dir/data" "$dir/socket"
[ ${#as_owner[@]} -eq 0 ] || chown -R "$owner" "$dir"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

stop() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

"${as_owner[@]}" "$bin/initdb" -D "$dir/data" -U lbtest --auth=trust -E UTF8 >"$dir/initdb.log" 2>&1 </dev/null ||
  { cat "$dir/initdb.log" >&2; echo "*** with-postgres: initdb failed" >&2; exit 1; }
# fsync off: the tests kill our service, never this server, and a disk flush per add would slow them.
"${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
  -o "-c listen_addresses='' -c port=$port -c unix_socket_directories=$dir/socket -c fsync=off" start >/dev/null </dev/null ||
  { cat "$dir/server.log" >&2; echo "*** with-postgres: the server did not start" >&2; exit 1; }

export CRATELUNE_LB_TEST_POSTGRES="postgresql://lbtest@/postgres?host=$dir/socket&port=$port"
echo "with-postgres: PostgreSQL on $dir/socket port $port" >&2
status=0
"$@" || status=$?
exit "$status"
