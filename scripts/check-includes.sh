#!/usr/bin/env bash
# Checks that the includes point one way: apps over content, content over the games, the games
# over the services, and everything over the engine. The two games never include each other, nor
# their content each other's; the art kit includes only the engine, and nothing under src
# includes the tools. Inside the games the layers point one way too: the offline arms over its
# battle, the battle over the menu and the soldier brain; the online modes over the front end,
# and both over the framework; the content's folders stack as docs/architecture.md draws them.
# Each library of the engine includes only those that src/engine/CMakeLists.txt builds it on,
# directly or through another.
# Prints each include that points the wrong way.
#   scripts/check-includes.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What the content of each game may include from outside its own folders.
offline_below="content/art content/services offline services engine"
online_below="content/art content/services online services engine"
# A folder, and the folders under src that its files may include from.
rules=(
  "src/engine engine"
  "src/engine/core engine/core"
  "src/engine/scene engine/scene engine/core"
  "src/engine/platform engine/platform engine/scene engine/core"
  "src/engine/input engine/input engine/scene engine/core"
  "src/engine/physics engine/physics engine/scene engine/core"
  "src/engine/navigation engine/navigation engine/physics engine/platform engine/scene engine/core"
  "src/engine/animation engine/animation engine/scene engine/core"
  "src/engine/audio engine/audio engine/scene engine/core"
  "src/engine/render engine/render engine/platform engine/scene engine/core"
  "src/engine/ui engine/ui engine/input engine/render engine/platform engine/scene engine/core"
  "src/engine/net engine/net engine/platform engine/scene engine/core"
  "src/engine/app engine/app engine/audio engine/ui engine/input engine/render engine/platform
    engine/scene engine/core"
  "src/services services engine"
  "src/offline offline services engine"
  "src/online online services engine"
  "src/offline/ostrel offline/ostrel services engine"
  "src/offline/menu offline/menu services engine"
  "src/offline/battle offline/battle offline/menu offline/ostrel services engine"
  "src/offline/arms offline/arms offline/battle offline/menu offline/ostrel services engine"
  "src/online/framework online/framework services engine"
  "src/online/frontend online/frontend online/framework services engine"
  "src/online/modes online/modes online/frontend online/framework services engine"
  "src/content content offline online services engine"
  "src/content/art content/art engine"
  "src/content/art/modelling content/art/modelling engine"
  "src/content/art/sounds content/art/sounds engine"
  "src/content/art/gear content/art/gear content/art/modelling content/art/sounds engine"
  "src/content/art/people content/art/people content/art/gear content/art/modelling
    content/art/sounds engine"
  "src/content/art/land content/art/land content/art/modelling engine"
  "src/content/art/effects content/art/effects content/art/modelling engine"
  "src/content/art/theme content/art/theme content/art/sounds engine"
  "src/content/offline content/offline content/art content/services offline services engine"
  "src/content/offline/landscape content/offline/landscape $offline_below"
  "src/content/offline/dressing content/offline/dressing content/offline/landscape $offline_below"
  "src/content/offline/player content/offline/player $offline_below"
  "src/content/offline/soldiers content/offline/soldiers content/offline/player
    content/offline/landscape $offline_below"
  "src/content/offline/squads content/offline/squads content/offline/soldiers
    content/offline/player content/offline/landscape $offline_below"
  "src/content/offline/arms content/offline/arms content/offline/player $offline_below"
  "src/content/offline/ingame content/offline/ingame content/offline/soldiers
    content/offline/player content/offline/dressing content/offline/landscape $offline_below"
  "src/content/offline/menu content/offline/menu $offline_below"
  "src/content/online content/online content/art content/services online services engine"
  "src/content/online/items content/online/items $online_below"
  "src/content/online/player content/online/player content/online/items $online_below"
  "src/content/online/bots content/online/bots content/online/player content/online/items
    $online_below"
  "src/content/online/wilds content/online/wilds content/online/player content/online/items
    $online_below"
  "src/content/online/maps content/online/maps content/online/bots content/online/wilds
    content/online/player content/online/items $online_below"
  "src/content/services content/services content/art offline/menu services engine"
  "src/apps apps content offline online services engine"
)
# What an include may name at all: the folders under src and tools.
ours=$(find src tools -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | paste -sd '|')

wrong=0
for rule in "${rules[@]}"; do
  read -r folder allowed <<<"$(tr '\n' ' ' <<<"$rule")"
  allowed_pattern=$(tr -s ' ' '|' <<<"$allowed")
  while IFS= read -r line; do
    echo "$line"
    wrong=$((wrong + 1))
  done < <(grep -rnE "^#include \"($ours)/" "$folder" --include='*.h' --include='*.cpp' |
    grep -vE "^[^:]+:[0-9]+:#include \"($allowed_pattern)/" || true)
done
if [ "$wrong" -gt 0 ]; then
  echo "$wrong includes point the wrong way"
  exit 1
fi
