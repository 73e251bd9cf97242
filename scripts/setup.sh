#!/usr/bin/env bash
# scripts/setup.sh - installs what the builds and the tests need, and nothing twice.
#
#   scripts/setup.sh          everything: Linux build, Windows cross build, wine, Xvfb, test tools
#   scripts/setup.sh linux    only what the Linux build and its tests need
#
# Safe to run again and again: when every package is present and the dependency
# cache is complete it only looks and returns (well under a second). As root it
# installs missing Debian packages with apt-get (one `apt-get update` first, and
# only when something is missing); without root it says what to install.
#
# Dependencies that Debian does not ship for mingw are built into the cache
# folder ORV_DEPS_DIR (default /var/cache/orvelin-deps), outside the clone, so
# that later clones on the same machine reuse them:
#   $ORV_DEPS_DIR/win64-gtest-<version>/   GoogleTest from /usr/src/googletest, mingw build
# A folder there is complete only when its file .complete exists; a half-built
# one is removed and rebuilt.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
mode="${1:-all}"
deps="${ORV_DEPS_DIR:-/var/cache/orvelin-deps}"

linux_pkgs=(g++ make cmake ninja-build python3 libgtest-dev googletest clang libclang-rt-14-dev)
win_pkgs=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine xvfb xauth)

case "$mode" in
  linux) want=("${linux_pkgs[@]}") ;;
  all) want=("${linux_pkgs[@]}" "${win_pkgs[@]}") ;;
  *) echo "setup.sh: unknown mode '$mode' - use 'linux' or nothing" >&2; exit 2 ;;
esac

say() { echo "setup: $*"; }

# 1. Debian packages.
missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null
  # No recommends: wine's would pull in hundreds of packages the tests never use.
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# mbed TLS 3.6 into the cache: the Linux build always, the win64 one with everything.
"$here/deps_mbedtls.sh" "$mode"
# The maths functions of both builds (musl's libm, same bits on Linux and Windows).
"$here/deps_mathlib.sh" "$mode"

[[ "$mode" == all ]] || exit 0

# 2. GoogleTest built with the mingw toolchain, cached per version.
gtest_ver="$(dpkg-query -W -f='${Version}' googletest | sed 's/-[^-]*$//')"
gtest_dir="$deps/win64-gtest-$gtest_ver"
if [[ ! -f "$gtest_dir/.complete" ]]; then
  mkdir -p "$deps"
  exec 9>"$deps/.lock"
  flock 9   # another clone may be building the same cache right now
  if [[ ! -f "$gtest_dir/.complete" ]]; then
    say "building GoogleTest $gtest_ver for win64 into $gtest_dir"
    work="$(mktemp -d "$deps/.build-gtest.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    rm -rf "$gtest_dir"
    cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON \
      -DCMAKE_INSTALL_PREFIX="$work/install" >"$work/log" 2>&1 ||
      { cat "$work/log" >&2; exit 1; }
    cmake --build "$work/build" -j"$(nproc)" >>"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
    cmake --install "$work/build" >>"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
    touch "$work/install/.complete"
    mv "$work/install" "$gtest_dir"
    rm -rf "$work"
    trap - EXIT
  fi
  exec 9>&-
fi
