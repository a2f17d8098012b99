#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing_packages
build game
exec build/bin/harrowmarch
