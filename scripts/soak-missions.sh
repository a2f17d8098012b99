#!/usr/bin/env bash
# Plays every offline mission to its end panel with the scripted player of the playthrough tests,
# a few at a time, and reports each: won or failed, how long the fight took, or where it hung.
#   scripts/soak-missions.sh [-j JOBS] [FIRST [LAST]]
source "$(dirname "$0")/soak-start.sh"
first=${1:-1}
last=${2:-30}

build_mission_tests

play() {
  local mission=$1 logs=$2 tests=$3
  # The suite counts from 0 for mission 1.
  local filter="DISABLED_EveryMission/Mission.IsPlayedToItsEndPanel/$((mission - 1))"
  local start=$SECONDS
  if "$tests" --gtest_also_run_disabled_tests --gtest_filter="$filter" >"$logs/$mission.log" 2>&1
  then
    echo "ok   $(grep -m1 "^mission $mission:" "$logs/$mission.log") ($((SECONDS - start)) s)"
  else
    echo "FAIL mission $mission ($((SECONDS - start)) s):"
    grep -v -e '^<color' -e '^phone:' "$logs/$mission.log" | grep -A12 -e 'Failure' | sed 's/^/     /'
  fi
}
export -f play

seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {} "$logs" "$tests" |
  tee "$logs/report"
failed=$(grep -c '^FAIL' "$logs/report" || true)
echo "$((last - first + 1 - failed)) of $((last - first + 1)) missions reached an end panel"
[ "$failed" -eq 0 ]
