# Shared by play.sh and test.sh, which run it from the project's root.

# Installs the packages of a list (packages.txt unless named) that this machine lacks.
install_missing_packages() {
  local list=${1:-packages.txt} missing=() package as_root=()
  for package in $(sed 's/#.*//' "$list"); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      ask_root_to_install "${missing[@]}"
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # A user whom sudo refuses is told what root has to install.
  "${as_root[@]}" apt-get update || ask_root_to_install "${missing[@]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" || ask_root_to_install "${missing[@]}"
}

ask_root_to_install() {
  echo "These packages are missing: $*" >&2
  echo "Install them as root, then run this again:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
  exit 1
}

# Builds targets of a configuration, configuring it the first time: the optimised one in build/,
# or with `--preset NAME` first that preset's (sanitize: build-sanitize/).
#   build [--preset NAME] TARGET...
build() {
  local preset=release folder=build
  if [ "${1:-}" = --preset ]; then
    preset=$2
    shift 2
  fi
  [ "$preset" = release ] || folder=build-$preset
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  cmake --build --preset "$preset" --target "$@"
}
