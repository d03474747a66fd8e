#!/usr/bin/env bash
# Load test of the leaderboard service with wrk, beside nginx serving the same board as a static
# file in the same run: pipe reads per second of a 1,000-entry board, and adds per second. Not part
# of CI. Needs wrk, nginx and curl (apt-get install wrk nginx-light curl) and a release build.
#   bench/server/run.sh [SECONDS] [CONNECTIONS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
connections=${2:-64}
threads=4
lb=build/release/cratelune_lb
for tool in wrk nginx curl python3; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing" >&2; exit 1; }
done
[ -x "$lb" ] || { echo "bench: build first (make build)" >&2; exit 1; }

write=BenchWriteCode_0123456789abcdefghijklmnopqrs
read=0badc0de0badc0de0badc0de
dir=$(mktemp -d /tmp/cratelune-lb-bench.XXXXXX)
chmod 755 "$dir"
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
lb_port=$(free_port)
nginx_port=$(free_port)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

"$lb" --db "$dir/bench.sqlite" --listen "127.0.0.1:$lb_port" --board "Bench $write $read" \
  --threads $((connections + 16)) --rate-burst 100000 --rate-per-minute 6000000 >/dev/null 2>"$dir/lb.err" &
pids+=($!)
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$lb_port/healthz" >/dev/null && break; sleep 0.1; done
curl -sf "http://127.0.0.1:$lb_port/healthz" >/dev/null || { echo "bench: the service did not start" >&2; cat "$dir/lb.err" >&2; exit 1; }

# Adds: 1,000 players, each add a new best (so every one is a real write, synced to disk).
cat >"$dir/adds.lua" <<LUA
local n = 0
request = function()
  n = n + 1
  return wrk.format("GET", "/lb/$write/add/Bench" .. (n % 1000) .. "%7C" .. string.format("%06d", n % 1000) .. "/" .. n)
end
LUA
# The board first: 1,000 players, through one keep-alive connection.
for n in $(seq 0 999); do
  printf 'url = "http://127.0.0.1:%s/lb/%s/add/Bench%d%%7C%06d/%d"\noutput = "/dev/null"\n' "$lb_port" "$write" "$n" "$n" "$n"
done >"$dir/fill.curl"
curl -sf -K "$dir/fill.curl"
curl -sf "http://127.0.0.1:$lb_port/lb/$read/pipe/" >"$dir/board.txt"
entries=$(wc -l <"$dir/board.txt")

# nginx on a temporary configuration, serving the same body.
mkdir -p "$dir/www/lb/$read/pipe" "$dir/nginx"
cp "$dir/board.txt" "$dir/www/lb/$read/pipe/index.html"
user_line=""
[ "$(id -u)" -ne 0 ] || user_line="user root;"
cat >"$dir/nginx/nginx.conf" <<CONF
$user_line
worker_processes auto;
daemon off;
pid $dir/nginx/nginx.pid;
error_log $dir/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $dir/nginx/body;
  proxy_temp_path $dir/nginx/proxy;
  fastcgi_temp_path $dir/nginx/fastcgi;
  uwsgi_temp_path $dir/nginx/uwsgi;
  scgi_temp_path $dir/nginx/scgi;
  keepalive_requests 100000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $dir/www;
    default_type text/plain;
  }
}
CONF
nginx -c "$dir/nginx/nginx.conf" -p "$dir/nginx" 2>"$dir/nginx/start.err" &
pids+=($!)
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nginx_port/lb/$read/pipe/" >/dev/null && break; sleep 0.1; done
cmp -s "$dir/board.txt" <(curl -sf "http://127.0.0.1:$nginx_port/lb/$read/pipe/") ||
  { echo "bench: nginx does not serve the board" >&2; cat "$dir/nginx/start.err" "$dir/nginx/error.log" >&2; exit 1; }

run() {  # name, url, extra wrk arguments...
  local name=$1 url=$2
  shift 2
  local out
  out=$(wrk -t$threads -c"$connections" -d"${seconds}s" --latency "$@" "$url")
  local rps p99
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  printf '%-36s %12s %10s\n' "$name" "$rps" "$p99"
  echo "$rps" >"$dir/$name.rps"
}

echo "board: $entries entries, $(wc -c <"$dir/board.txt") bytes; $connections connections, $threads wrk threads, ${seconds}s each; $(nproc) cores"
printf '%-36s %12s %10s\n' "" "requests/s" "p99"
run "nginx static file" "http://127.0.0.1:$nginx_port/lb/$read/pipe/"
run "cratelune_lb pipe" "http://127.0.0.1:$lb_port/lb/$read/pipe/"
run "cratelune_lb pipe (gzip)" "http://127.0.0.1:$lb_port/lb/$read/pipe/" -H "Accept-Encoding: gzip"
run "cratelune_lb adds (each a new best)" "http://127.0.0.1:$lb_port" -s "$dir/adds.lua"
python3 - "$dir/nginx static file.rps" "$dir/cratelune_lb pipe.rps" <<'PY'
import sys
nginx, ours = (float(open(p).read()) for p in sys.argv[1:3])
print(f"pipe reads: {ours / nginx:.0%} of nginx")
PY
