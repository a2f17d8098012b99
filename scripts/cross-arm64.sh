#!/usr/bin/env bash
# Cross-builds the game and its tests for 64-bit ARM and runs the tests under qemu-user.
#
# The arm64 libraries come from the same Debian release as this machine's, unpacked into a sysroot
# of the project's own (build-arm64-sysroot/), so nothing is added to the machine but the cross
# compiler and qemu. Needs no root once those are installed. Arguments go to ctest.
#   scripts/cross-arm64.sh                 # sysroot, build, every test
#   scripts/cross-arm64.sh -R Inventory    # only some tests
# Environment: JOBS (build and test jobs, default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing_packages scripts/cross-arm64-packages.txt

sysroot=$PWD/build-arm64-sysroot
jobs=${JOBS:-$(nproc)}

# The libraries that the native build takes from packages.txt, and the C++ runtime beside them.
sysroot_packages() {
  sed -n '/^# Libraries/,/^# /p' packages.txt | sed 's/#.*//'
  echo libc6-dev libstdc++-12-dev
}

# apt, run as the current user against folders of its own, resolves and fetches the arm64
# packages; each is then unpacked into the sysroot. Nothing is configured or run there.
make_sysroot() {
  local apt=$sysroot.apt
  mkdir -p "$apt"/{lists/partial,cache/archives/partial,etc/preferences.d} "$apt"/etc/sources.list.d
  : >"$apt/status"
  cp /etc/apt/sources.list.d/*.sources "$apt/etc/sources.list.d/" 2>/dev/null || true
  [ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$apt/etc/sources.list"
  local options=(
    -o "APT::Architecture=arm64" -o "APT::Architectures=arm64"
    -o "Dir::State=$apt" -o "Dir::State::Lists=$apt/lists" -o "Dir::State::status=$apt/status"
    -o "Dir::Cache=$apt/cache" -o "Dir::Etc::SourceParts=$apt/etc/sources.list.d"
    -o "Dir::Etc::SourceList=$apt/etc/sources.list" -o "Dir::Etc::Preferences=$apt/etc/preferences"
    -o "Dir::Etc::PreferencesParts=$apt/etc/preferences.d" -o "Debug::NoLocking=1"
    -o "APT::Install-Recommends=0" -o "APT::Sandbox::User=$(id -un)")
  apt-get "${options[@]}" update
  # shellcheck disable=SC2046
  apt-get "${options[@]}" install --download-only -y $(sysroot_packages)

  rm -rf "$sysroot.new"
  mkdir -p "$sysroot.new/usr"/{bin,sbin,lib}
  # The merged /usr of Debian: /lib is /usr/lib, and so on.
  ln -s usr/bin "$sysroot.new/bin"
  ln -s usr/sbin "$sysroot.new/sbin"
  ln -s usr/lib "$sysroot.new/lib"
  local package
  for package in "$apt"/cache/archives/*.deb; do
    dpkg-deb --fsys-tarfile "$package" | tar -x --keep-directory-symlink -C "$sysroot.new"
  done
  # Links that point at the machine's root would leave the sysroot.
  local link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot.new$target")" "$link"
  done < <(find "$sysroot.new" -type l -lname '/*' -print0)
  sysroot_packages >"$sysroot.new/.packages"
  rm -rf "$sysroot"
  mv "$sysroot.new" "$sysroot"
}

# The sysroot is made again when the list of libraries has changed since it was made.
[ -d "$sysroot" ] && cmp -s <(sysroot_packages) "$sysroot/.packages" || make_sysroot

[ -f build-arm64/build.ninja ] ||
  cmake -S . -B build-arm64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake -DHARROWMARCH_SYSROOT="$sysroot"
cmake --build build-arm64 -j "$jobs"
file build-arm64/bin/harrowmarch
# Left to itself, qemu-user puts the guest's mappings wherever the host's mmap does. The code that
# llvmpipe compiles for depth-tested drawing into a multisampled framebuffer then loads its data
# from a page that is not mapped, and crashes; in an address space reserved for the guest, laid
# out as on a device, it runs. The programs that tests start inherit the setting.
export QEMU_RESERVED_VA=${QEMU_RESERVED_VA:-0x2000000000}
# Under emulation everything runs several times slower than natively.
ctest --test-dir build-arm64 -j "$jobs" --timeout 3000 --output-on-failure "$@"
