# The start that the soak scripts share, read by each with `source`: the tree as the working
# folder, the number of runs at once from `-j JOBS` (3 by default, taken off the arguments), a
# folder for the logs that goes at the end, and the test program that plays the missions.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
# Two compilers at a time, unless told otherwise, so that a soak can start beside other work.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

jobs=3
if [ "${1:-}" = -j ]; then
  jobs=$2
  shift 2
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Builds the soldiers' tests, whose disabled suites play whole missions, and names their program.
build_mission_tests() {
  build offline_soldiers_tests >/dev/null
  tests=build/bin/tests/offline_soldiers_tests
}
