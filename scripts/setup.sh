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

# Builds one target of the optimised configuration.
build() {
  [ -f build/build.ninja ] || cmake --preset release
  cmake --build --preset release --target "$1"
}
