#!/usr/bin/env bash
# Plays the game at random, from a seed, for GAME-MINUTES of game time in all: half from the
# application's first scene wherever its pages lead, every other run on a profile that owns
# everything up to a mission that its seed chooses; half shared among the scenes and the offline
# missions that those runs never reached, each started on its own (a map in a match hosted from the
# front end, a mission opened through the menu's mission list, on such a profile). Reports every
# crash, hang, fault and page without a way out, with the seed and the actions that led to it, and
# the game time that each scene had. A scene started on its own has no way out but closing the
# window: its dead ends are notes, except those in a hosted map's match or an opened mission.
# With --sanitize it plays the build with the address and undefined-behaviour sanitizers.
#   scripts/soak-monkey.sh [-j JOBS] [--sanitize] [SEED] [GAME-MINUTES]
source "$(dirname "$0")/soak-start.sh"
preset=release
folder=build
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize
  folder=build-sanitize
  shift
fi
seed=${1:-1}
minutes=${2:-60}
# One run from the first scene plays at most this long, so that several seeds have their turn.
longest_run=5

build --preset "$preset" monkey >/dev/null
monkey=$folder/bin/monkey

# Plays one share: new seeds in turn until its game time is spent, since the game may quit.
play() {
  local name=$1 scene=$2 seed=$3 seconds=$4 logs=$5 monkey=$6 profile=$7
  local left=$seconds run=0
  while awk "BEGIN { exit !($left > 1) }"; do
    local out="$logs/$name.$run.out"
    local status=0
    # A share named "mission N" opens that offline mission through the menu.
    local start=(${scene:+--scene "$scene"})
    [[ "$scene" = mission\ * ]] && start=(--mission "${scene#mission }")
    "$monkey" --seed "$seed" --minutes "$(awk "BEGIN { print $left / 60 }")" \
      "${start[@]}" $([ "$profile" = open ] && echo --open) \
      >"$out" 2>"$logs/$name.$run.log" || status=$?
    local played
    played=$(sed -n 's/^monkey seed .*: \([0-9.]*\) game s in.*/\1/p' "$out")
    if [ "$status" -gt 128 ]; then
      echo "CRASH (signal $((status - 128))) with seed $seed from \"${scene:-the first scene}\"" >>"$out"
      tail -n 30 "$logs/$name.$run.log" | sed 's/^/  /' >>"$out"
    elif [ "$status" -ne 0 ] && [ -z "$played" ] && ! grep -q '^HANG' "$out"; then
      # A sanitizer's report ends the process before the monkey's own.
      echo "FAILURE (exit $status) with seed $seed from \"${scene:-the first scene}\"" >>"$out"
      grep -v -e '^<color' -e '^phone:' "$logs/$name.$run.log" | tail -n 30 | sed 's/^/  /' >>"$out"
    fi
    cat "$out"
    # A run that played nothing would play nothing again.
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ] || [ -z "$played" ]; then break; fi
    if awk "BEGIN { exit !($played < 1) }"; then break; fi
    left=$(awk "BEGIN { print $left - $played }")
    seed=$((seed + 1000000))
    run=$((run + 1))
  done
}
export -f play

start=$SECONDS
boot_seconds=$((minutes * 30))
boot_runs=$(((boot_seconds + longest_run * 60 - 1) / (longest_run * 60)))
for ((i = 0; i < boot_runs; ++i)); do
  profile=new
  if ((i % 2)); then profile=open; fi
  echo "boot$i" "\"\"" $((seed * 1000 + i)) $((boot_seconds / boot_runs)) "$logs" "$monkey" \
    "$profile"
done | xargs -P "$jobs" -L 1 bash -c 'play "$1" "$2" "$3" "$4" "$5" "$6" "$7"' _ |
  tee "$logs/boot.report" >/dev/null

# The scenes that the pages led to count as reached; every other one is started by itself.
reached=$(sed -n 's/^  scenes: //p' "$logs/boot.report" | tr ',' '\n' |
  sed 's/^ *\([^ ]*\) .*/\1/' | sort -u)
first=$("$monkey" --list-scenes | head -n 1)
mapfile -t others < <("$monkey" --list-scenes | grep -vxF -e "$first" -e "$reached" || true)
# So are the offline missions that they never played, each opened through the menu.
played=$(sed -n 's/^  missions: //p' "$logs/boot.report" | tr ',' '\n' | tr -d ' ' | sort -u)
mapfile -t -O "${#others[@]}" others < <("$monkey" --list-missions | grep -vxF -e "$played" |
  sed 's/^/mission /' || true)
if [ "${#others[@]}" -gt 0 ]; then
  share=$(((minutes * 60 - boot_seconds) / ${#others[@]}))
  for ((i = 0; i < ${#others[@]}; ++i)); do
    echo "scene$i" "\"${others[$i]}\"" $((seed * 1000 + 100 + i)) "$share" "$logs" "$monkey" new
  done | xargs -P "$jobs" -L 1 bash -c 'play "$1" "$2" "$3" "$4" "$5" "$6" "$7"' _ |
    tee "$logs/scenes.report" >/dev/null
fi

cat "$logs"/*.report >"$logs/all"
grep -v '^    ' "$logs/all" || true
echo
echo "scenes reached from \"$first\": $(echo "$reached" | paste -sd ' ')"
echo "scenes started by themselves: ${others[*]:-none}"
played=$(sed -n 's/^monkey seed .*: \([0-9.]*\) game s in.*/\1/p' "$logs/all" |
  awk '{ s += $1 } END { printf "%.1f", s / 60 }')
runs=$(grep -c '^monkey seed' "$logs/all" || true)
echo "game minutes in each scene:" $(sed -n 's/^  scenes: //p' "$logs/all" | tr ',' '\n' |
  awk 'NF == 3 { s[$1] += $2 } END { for (n in s) printf "%s %.1f\n", n, s[n] / 60 }' |
  sort -k2 -nr | paste -sd ',' | sed 's/,/, /g')
echo "offline missions played:" $(sed -n 's/^  missions: //p' "$logs/all" | tr ',' '\n' |
  tr -d ' ' | sort -un | paste -sd ' ')
findings=$(grep -c -E '^(FAULT|NO WAY OUT|FAILURE|HANG|CRASH)' "$logs/all" || true)
notes=$(grep -c '^note: ' "$logs/all" || true)
echo "$played game minutes in $runs runs, $((SECONDS - start)) s; $findings findings, $notes notes"
[ "$findings" -eq 0 ]
