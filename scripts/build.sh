#!/usr/bin/env bash
# scripts/build.sh - configures (when needed) and builds one of the three builds:
#   build.sh linux   build/orvelin         g++, RelWithDebInfo
#   build.sh win     build-win/orvelin.exe  mingw-w64, Release (-O2), static, GUI subsystem
#   build.sh asan    build-asan/orvelin     g++ with AddressSanitizer + UBSan, -O1 -g
# Each folder also holds its unit test programs (tests/unit/*_test.cpp).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${ORV_JOBS:-$(nproc)}"

case "${1:-}" in
  linux) dir=build;      args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)  dir=build-asan; args=(-DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1") ;;
  win)   dir=build-win;  args=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
                               "-DCMAKE_TOOLCHAIN_FILE=$repo/cmake/mingw-w64.cmake") ;;
  *) echo "usage: build.sh linux|win|asan" >&2; exit 2 ;;
esac

gen=()
[[ -f "$repo/$dir/CMakeCache.txt" ]] || gen=(-G Ninja)
# Configuring every time is cheap and notices new test files and dependencies.
mkdir -p "$repo/$dir"
cmake -S "$repo" -B "$repo/$dir" "${gen[@]}" "${args[@]}" >"$repo/$dir/configure.log" 2>&1 ||
  { cat "$repo/$dir/configure.log" >&2; exit 1; }
cmake --build "$repo/$dir" -j"$jobs"
