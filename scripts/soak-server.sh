#!/usr/bin/env bash
# Runs one dedicated server for many matches in a row, with bots, and two players joining each
# match and leaving it in different ways: through the pause menu, by closing the game, or killed.
# After each match it records the server's resident memory, and at the end it says whether that
# stayed flat and whether anything crashed, hung or faulted.
#   scripts/soak-server.sh [MATCHES]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

matches=${1:-20}
bots=8
wait_limit=240          # seconds for any one step before it counts as a hang
allowed_rise_kib=8192   # from the third match on, after the first maps and meshes are kept
map=HarrowFields

CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} build harrowmarch-server playtest >/dev/null
bin=$PWD/build/bin
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  jobs -p | xargs -r kill -9 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A port that nothing listens on.
port=
while [ -z "$port" ] || [ -n "$(ss -Hlun "sport = :$port")" ]; do port=$((20000 + RANDOM % 40000)); done
mkdir -p "$work/server/harrowmarch"
cat >"$work/server/harrowmarch/settings.json" <<EOF
{"network": {"port": $port},
 "server": {"MinimumPlayer": 2, "BotNumber": $bots, "DisconnectTime": 2, "RestartTime": 2}}
EOF
XDG_DATA_HOME=$work/server "$bin/harrowmarch-server" >"$work/server.out" 2>"$work/server.err" &
server_pid=$!

fail() {
  echo "FAIL: $*"
  echo "--- the server's last lines:"
  tail -n 15 "$work/server.out" | sed 's/^/     /'
  grep -H -e '"ok":false' "$work"/*.out 2>/dev/null | head -n 5 | sed "s|^$work/|     |" || true
  grep -H -e 'fault in' "$work"/*.err 2>/dev/null | head -n 10 | sed "s|^$work/|     |" || true
  exit 1
}

# Waits until the server's log holds COUNT lines containing TEXT.
wait_for() {
  local text=$1 count=$2 start=$SECONDS
  while [ "$(grep -c -F -- "$text" "$work/server.out" || true)" -lt "$count" ]; do
    kill -0 "$server_pid" 2>/dev/null || fail "the server has died waiting for \"$text\""
    [ $((SECONDS - start)) -lt $wait_limit ] || fail "waited $wait_limit s for \"$text\" #$count"
    sleep 0.5
  done
}

resident_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$server_pid/status"; }

# A player's script up to the map; what follows depends on how it leaves.
join_script() {
  cat <<EOF
until widget EnterHomePage 60
tap EnterHomePage
tap ChangeCharacter
until widget HostGame 20
tap OpenConnection
tap ConnectIP
until widget GetReady 60
tap GetReady
until scene $map 120
wait 15
key W down
mouse left down
wait 2
mouse left up
key W up
EOF
}

# Starts a player, whose process id is then in $player; its answers go to $work/NAME.out.
play() {
  local name=$1 script=$2
  mkdir -p "$work/$name"
  echo "{\"network\": {\"port\": $port}}" >"$work/$name/settings.json"
  "$bin/playtest" --scene mainmenu --data "$work/$name" --speed 1 <"$script" \
    >"$work/$name.out" 2>"$work/$name.err" &
  player=$!
}

# Whether every answer of that player so far was ok.
answered_ok() { ! grep -q '"ok":false' "$work/$1.out"; }

wait_for "Starting new lobby" 1
printf '%-6s %-28s %12s\n' match "how the players left" "memory KiB"
figures=()
for match in $(seq 1 "$matches"); do
  leaver=$work/leaver.txt
  { join_script; echo "key Escape down"; echo "key Escape up"; echo "tap Disconnect";
    echo "until scene mainmenu 20"; echo "wait 1"; } >"$leaver"
  other=$work/other.txt
  { join_script; echo "wait 600"; } >"$other"
  if [ $((match % 2)) -eq 0 ]; then
    { join_script; echo "wait 3"; } >"$other"  # Ends its input: the game closes.
  fi
  play "a$match" "$leaver"
  a=$player
  play "b$match" "$other"
  b=$player
  wait_for "Starting match..0" "$match"
  how="menu, then closed"
  # Odd matches: once the first has left, the second is killed without a word.
  if [ $((match % 2)) -eq 1 ]; then
    start=$SECONDS
    while kill -0 "$a" 2>/dev/null; do
      [ $((SECONDS - start)) -lt $wait_limit ] || fail "the leaver of match $match hangs"
      sleep 0.5
    done
    # The shell's word on the killed job goes with its own error output.
    { kill -9 "$b"; wait "$b"; } 2>/dev/null || true
    how="menu, then killed"
  fi
  wait "$a" || fail "the leaver of match $match ended with a fault or a failed step"
  answered_ok "a$match" || fail "the leaver of match $match: $(grep -m1 '"ok":false' "$work/a$match.out")"
  if [ $((match % 2)) -eq 0 ]; then
    wait "$b" || fail "the second player of match $match ended with a fault or a failed step"
  fi
  answered_ok "b$match" || fail "the second player of match $match: $(grep -m1 '"ok":false' "$work/b$match.out")"
  wait_for "Match is over" "$match"
  wait_for "Restart hosting.." "$match"
  rss=$(resident_kib)
  figures+=("$rss")
  printf '%-6s %-28s %12s\n' "$match" "$how" "$rss"
  rm -rf "$work/a$match" "$work/b$match"
done

kill -TERM "$server_pid"
status=0
wait "$server_pid" || status=$?
server_pid=
[ "$status" -eq 0 ] || fail "the server stopped with $status on SIGTERM"
faults=$(grep -c 'fault in' "$work/server.err" || true)
[ "$faults" -eq 0 ] || fail "the server counted $faults faults"

if [ "$matches" -ge 3 ]; then
  base=${figures[2]}
  highest=$base
  for rss in "${figures[@]:2}"; do [ "$rss" -gt "$highest" ] && highest=$rss; done
  rise=$((highest - base))
  echo "memory from the third match on: $base KiB, at most $highest KiB (a rise of $rise KiB)"
  [ "$rise" -le "$allowed_rise_kib" ] || fail "the server's memory grew by $rise KiB"
fi
echo "$matches matches in a row: no crash, hang or fault"
