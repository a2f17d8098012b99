#!/usr/bin/env bash
# Takes the README's screenshots from the real game, drawn by Mesa's software rasteriser at
# 1280x720: the chooser, the online home page, a mission's sky-dive and the battle royale through
# the playtest driver, and mission 30's ground fight from the drawing benchmark. Each is written
# to docs/screenshots/ at 640x360 in 256 colours, to keep the repository small.
#   scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing_packages scripts/screenshots-packages.txt

CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} build playtest bench game >/dev/null

export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Plays a script of playtest commands from a folder of its own; a failed command is printed.
play() {
  local data=$1
  shift
  printf '%s\n' "$@" | build/bin/playtest --size 1280x720 --data "$shots/$data" "${PLAY_OPTIONS[@]}" \
    2>/dev/null | grep '"ok":false' >&2 || true
}

# A new player: the welcome gift claimed on the chooser, then the online game's home page, and a
# match played alone on Harrow Fields, in the plane.
PLAY_OPTIONS=()
play player 'until scene ChooseScene 60' 'until widget ClaimWelcomeGift 10' 'tap ClaimWelcomeGift' \
  'wait 2' 'until text Choose 2' "shot $shots/chooser.png" 'until widget EnterVesk 10' 'tap EnterVesk' \
  'until scene mainmenu 30' 'until widget EnterHomePage 10' 'tap EnterHomePage' \
  'until widget ChangeCharacter 10' 'tap ChangeCharacter' 'until widget StartSinglePlayer 10' \
  'wait 2' "shot $shots/online-home.png" 'tap StartSinglePlayer' 'until scene HarrowFields 60' \
  'wait 30' "shot $shots/battle-royale.png"

# The first mission: out of the helicopter, a few seconds of free fall.
PLAY_OPTIONS=(--scene Ingame1)
play mission 'until scene Ingame1 60' 'wait 6' 'key space down' 'key space up' 'wait 6' \
  "shot $shots/sky-dive.png"

# Mission 30's fight at the default level, as the benchmark draws it, however fast it draws.
build/bin/bench --measure-only drawn-fight >/dev/null 2>&1
cp bench-shots/drawn-fight-quality-1.png "$shots/ground-fight.png"

mkdir -p docs/screenshots
for name in chooser online-home sky-dive ground-fight battle-royale; do
  convert "$shots/$name.png" -resize 640x360 -colors 256 "PNG8:docs/screenshots/$name.png"
  echo "docs/screenshots/$name.png"
done
