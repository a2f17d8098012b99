#!/usr/bin/env bash
# The whole soak, one part after another: every offline mission played to its end panel, then 20
# dedicated-server matches in a row with the server's memory watched, then an hour of game time of
# the random player through every scene. Each part reports on its own; at the end this says which
# parts failed, and fails if any did.
#   scripts/soak.sh [-j JOBS] [SEED]
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=()
if [ "${1:-}" = -j ]; then
  jobs=(-j "$2")
  shift 2
fi
seed=${1:-1}

failed=()
echo "== every mission"
scripts/soak-missions.sh "${jobs[@]}" || failed+=(missions)
echo "== 20 dedicated-server matches"
scripts/soak-server.sh 20 || failed+=(server)
echo "== an hour of the random player, seed $seed"
scripts/soak-monkey.sh "${jobs[@]}" "$seed" 60 || failed+=(monkey)

if [ ${#failed[@]} -gt 0 ]; then
  echo "the soak failed: ${failed[*]}"
  exit 1
fi
echo "the soak passed"
