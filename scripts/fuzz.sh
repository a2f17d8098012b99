#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer, and runs each for a while.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: relay host client xml json records preferences)
# With 0 seconds each target only replays the kept cases, as CI does.
# New inputs go to build-fuzz/corpus/TARGET; a crash is written to build-fuzz/crashes/.
# Keep a crashing input, once mended, under tests/fuzz/cases/TARGET/ so that CI replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing_packages scripts/fuzz-packages.txt

seconds=${1:-600}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(relay host client xml json records preferences)

CMAKE_BUILD_PARALLEL_LEVEL=${JOBS:-2} build --preset fuzz "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/crashes
failed=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  if [[ $seconds == 0 ]]; then
    build-fuzz/bin/fuzz/fuzz_"$target" -runs=0 "tests/fuzz/cases/$target" 2>&1 | tail -3
    continue
  fi
  # Standard error is closed: the game logs every dropped peer there. A crash, a leak or a
  # timeout ends the target with a failure, which the run reports once every target has run.
  if ! build-fuzz/bin/fuzz/fuzz_"$target" "$corpus" "tests/fuzz/cases/$target" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=2 -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/"$target"- 2>&1 |
    { grep -E '^(#|==|stat::|SUMMARY|artifact)' || true; }; then
    failed+=("$target")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "found a fault: ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi
