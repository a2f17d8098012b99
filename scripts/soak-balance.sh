#!/usr/bin/env bash
# Plays the first missions over many seeds, with a newcomer's rough aim and with a player who only
# stands, and sums up how each goes: how often it is won, how soon, how soon the soldiers are met,
# and how many of them the others kill.
#   scripts/soak-balance.sh [-j JOBS] [MISSION...]   (missions 1 to 3 by default)
source "$(dirname "$0")/soak-start.sh"
missions=" ${*:-1 2 3} "

build_mission_tests

"$tests" --gtest_also_run_disabled_tests --gtest_list_tests --gtest_filter='DISABLED_FirstMissions/*' |
  awk -v missions="$missions" '
    /^[^ ]/ { suite = $1 }
    /^  / { mission = $5; sub(/[(,]*/, "", mission); sub(/,/, "", mission)
            if (index(missions, " " mission " ")) print suite $1 }' >"$logs/list"

play() {
  local name=$1 logs=$2 tests=$3
  "$tests" --gtest_also_run_disabled_tests --gtest_filter="$name" 2>&1 |
    grep -e '^balance' -e 'Failure' || echo "balance $name outcome=broken"
}
export -f play

xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {} "$logs" "$tests" <"$logs/list" | tee "$logs/report"

# One line a mission and player: wins, the median time to the end panel of the games won, the
# median times to the first soldier near and the first hit on the player, the mean of the
# soldiers that other soldiers killed, and the median of those alive 40 s after the landing.
grep '^balance mission' "$logs/report" | sed -e 's/[a-z]*=//g' -e 's|/| |g' | sort -k2,2n -k4,4 |
  awk '
    function median(list, n,   v, i, j, t) {
      if (n == 0) return "-"
      split(list, v, " ")
      for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return v[int((n + 1) / 2)]
    }
    {
      key = "mission " $2 " " $4
      runs[key]++
      if ($5 == "won") { won[key]++; winTimes[key] = winTimes[key] " " $6; wins[key]++ }
      if ($5 == "too-few") tooFew[key]++
      if ($7 >= 0) { near[key] = near[key] " " $7; nears[key]++ }
      if ($8 >= 0) { hit[key] = hit[key] " " $8; hits[key]++ }
      byOthers[key] += $11
      if ($15 >= 0) { alive40[key] = alive40[key] " " $15; alives[key]++ }
    }
    END {
      for (key in runs) {
        printf "%-20s won %d/%d, too few left %d, won in %s s, first soldier near at %s s, first hit at %s s, killed by soldiers %.1f, alive 40 s after landing %s\n",
          key, won[key], runs[key], tooFew[key], median(winTimes[key], wins[key]),
          median(near[key], nears[key]), median(hit[key], hits[key]), byOthers[key] / runs[key],
          median(alive40[key], alives[key])
      }
    }' | sort
