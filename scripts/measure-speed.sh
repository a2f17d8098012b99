#!/usr/bin/env bash
# Builds the benchmarks and measures the game's speed figures, each case in a process of its own.
#   scripts/measure-speed.sh [--measure-only] [--processors=LIST] [CASE...]
# Cases: drawn-fight drawn-royale launch loading map-loading scene-memory soldier-crowds bot-crowds
# dedicated-server (all but map-loading, the maps of loading alone, when none is named; the server's
# case takes two minutes). Drawing is Mesa's software
# rasteriser on 8 threads, the drawn cases on the first 8 processors that the script may use (or
# on LIST); the launch opens a real window, on DISPLAY or else on a display server of
# its own. The machine's load is printed beside each case, since wall-clock figures suffer from
# other work. Pictures go to bench-shots/, and the whole output to bench-shots/figures.txt.
# It fails when a case fails or has a figure over its budget, and says which; with --measure-only
# a figure over its budget is only marked OVER.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

options=()
while [[ ${1:-} == --* ]]; do
  options+=("$1")
  shift
done
cases=("$@")
[[ ${#cases[@]} -gt 0 ]] ||
  cases=(drawn-fight drawn-royale launch loading scene-memory soldier-crowds bot-crowds
    dedicated-server)

CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} build bench game harrowmarch-server >/dev/null

export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
server=""
if [[ -z "${DISPLAY:-}" ]]; then
  install_missing_packages scripts/measure-packages.txt
  number=90
  while [[ -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
  display=:$number
  Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
  server=$!
  trap 'kill "$server"' EXIT
  export DISPLAY=$display
  sleep 1
fi

mkdir -p bench-shots
failed=bench-shots/failed.txt
over=bench-shots/over-budget.txt
rm -f "$failed" "$over"
{
  echo "$(nproc) processors: $(lscpu | sed -n 's/^Model name: *//p')"
  for case in "${cases[@]}"; do
    echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
    status=0
    build/bin/bench "${options[@]}" "$case" 2>>bench-shots/log.txt || status=$?
    if [[ $status -eq 3 ]]; then
      echo "$case" >>"$over"
    elif [[ $status -ne 0 ]]; then
      echo "  $case failed: see bench-shots/log.txt"
      echo "$case" >>"$failed"
    fi
    echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
  done
} | tee bench-shots/figures.txt
# A case that failed, or went over a budget, fails the whole measurement.
[[ ! -e $over ]] || echo "over budget: $(xargs <"$over")" >&2
[[ ! -e $failed ]] || echo "failed: $(xargs <"$failed")" >&2
[[ ! -e $over && ! -e $failed ]]
