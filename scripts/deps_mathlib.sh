#!/usr/bin/env bash
# scripts/deps_mathlib.sh - the elementary functions (sin, exp, pow, ...) of
# musl's libm as one static library, built alike for the Linux and the Windows
# build so that both compute the same bits. Called by scripts/setup.sh; safe to
# run again and again.
#
#   deps_mathlib.sh          both targets
#   deps_mathlib.sh linux    only the Linux one (the sanitizer build uses it too)
#   deps_mathlib.sh win64    only the mingw-w64 one
#
# Results ($ORV_DEPS_DIR, default /var/cache/orvelin-deps; cmake/mathlib.cmake
# picks the newest complete one for the target being configured):
#   linux-mathlib-<musl version>/   lib/liborvmath.a, share/COPYRIGHT (musl's licence)
#   win64-mathlib-<musl version>/   the same, compiled by the mingw-w64 gcc
# A folder is complete only when its file .complete exists and names this
# script's recipe (the files and the flags below); then the script only looks.
#
# Why: glibc's libm and mingw's differ in the last bit of sin, tan, pow, ... on
# some arguments, and that shows in 15-digit output. Here one source is
# compiled by gcc for both targets with the same flags (-O2, SSE2 arithmetic,
# no contraction into FMA, no fast-math), against musl's own headers with
# 64-bit integer types spelled `long long` (Windows' `long` has 32 bits), so
# the preprocessed code is the same on both. Every symbol is renamed by a
# forced-include header (sin -> orv_m_sin, __rem_pio2 -> orv_m___rem_pio2),
# so nothing clashes with the C runtime and no call inside the library can
# reach the C runtime's version; a check of the finished library enforces it.
# interp/orv_math.h declares the renamed functions.
#
# The source is Debian's `musl` source package of the newer suite
# (ORV_MUSL_SUITE, default trixie; ORV_MUSL_VERSION picks a Debian version),
# fetched with `apt-get source` through the private apt configuration that
# scripts/deps_mbedtls.sh keeps in $ORV_DEPS_DIR/apt/ (that script writes it
# when it is missing). apt checks the files against the signed Sources index.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deps="${ORV_DEPS_DIR:-/var/cache/orvelin-deps}"
suite="${ORV_MUSL_SUITE:-trixie}"
jobs="${ORV_JOBS:-$(nproc)}"

say() { echo "deps_mathlib: $*"; }
die() { echo "deps_mathlib: $*" >&2; exit 1; }

case "${1:-all}" in
  all) targets=(linux win64) ;;
  linux|win64) targets=("$1") ;;
  *) die "unknown target '$1' - use linux, win64 or nothing for both" ;;
esac

# ---- the recipe ------------------------------------------------------------------
# The functions the interpreter calls, then what they need inside musl (a
# missing one makes the check after the build fail, naming it). floor, fabs
# and sqrt are exact on IEEE hardware; they are here because the others call
# them.
public=(sin cos tan asin acos atan atan2 sinh cosh tanh exp log log10 log2 pow)
helpers=(__sin __cos __tan __rem_pio2 __rem_pio2_large __expo2 expm1 floor scalbn fabs sqrt
         __math_divzero __math_invalid __math_oflow __math_uflow __math_xflow)
tables=(exp_data:__exp_data log_data:__log_data log2_data:__log2_data pow_data:__pow_log_data)
flags=(-std=c99 -nostdinc -ffreestanding -fexcess-precision=standard -frounding-math
       -O2 -ffp-contract=off -fno-fast-math -msse2 -mfpmath=sse -fno-stack-protector
       -Wno-attributes -D_XOPEN_SOURCE=700)
recipe="recipe: ${public[*]} | ${helpers[*]} | ${tables[*]} | ${flags[*]}"

have_build() {
  local f
  for f in "$deps/$1"-mathlib-*/.complete; do
    [[ -f $f ]] && grep -qxF "$recipe" "$f" && return 0
  done
  return 1
}
todo() {
  local t
  for t in "${targets[@]}"; do have_build "$t" || echo "$t"; done
}
[[ -n "$(todo)" ]] || exit 0

# ---- tools -------------------------------------------------------------------------
pkgs=(dpkg-dev gcc binutils)
for t in "${targets[@]}"; do
  [[ $t == win64 ]] && pkgs+=(gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
  [[ $(id -u) -eq 0 ]] || die "missing packages: ${missing[*]} - run as root: apt-get install ${missing[*]}"
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

apt_dir="$deps/apt"
if [[ ! -f "$apt_dir/apt.conf" ]]; then
  # The private apt configuration comes with mbed TLS, which every build needs anyway.
  "$here/deps_mbedtls.sh" linux
  [[ -f "$apt_dir/apt.conf" ]] || die "scripts/deps_mbedtls.sh left no $apt_dir/apt.conf"
fi
papt() { APT_CONFIG="$apt_dir/apt.conf" "$@"; }

{ exec 9>"$deps/.lock-mathlib"; } 2>/dev/null ||
  die "cannot write $deps - run as root or set ORV_DEPS_DIR to a writable folder"
flock 9   # another clone may be filling the same cache right now
mapfile -t targets < <(todo)
((${#targets[@]})) || exit 0

log="$(mktemp "$deps/.mathlib-log.XXXXXX")"
work=
cleanup() { rm -f "$log"; [[ -z "$work" ]] || rm -rf "$work"; }
trap cleanup EXIT
run() { "$@" >>"$log" 2>&1 || { cat "$log" >&2; die "failed: $*"; }; }

# ---- the source ----------------------------------------------------------------------
# apt's lists and cache are shared with scripts/deps_mbedtls.sh: its lock keeps
# the two from running apt there at the same time.
fetch_source() {
  say "reading the source index of Debian $suite"
  papt apt-get update -q --error-on=any </dev/null >>"$log" 2>&1 ||
    { cat "$log" >&2; die "apt-get update of the private configuration failed (network?)"; }
  version="${ORV_MUSL_VERSION:-}"
  if [[ -z "$version" ]]; then
    while read -r v; do
      if [[ -z "$version" ]] || dpkg --compare-versions "$v" gt "$version"; then version="$v"; fi
    done < <(papt apt-cache showsrc musl 2>/dev/null | awk '/^Version:/ { print $2 }')
  fi
  [[ -n "$version" ]] || die "Debian $suite has no musl source package"
  src_dl="$apt_dir/source/musl-$version"
  if [[ ! -f "$src_dl/.complete" ]]; then
    say "fetching the source package musl $version"
    rm -rf "$src_dl"
    mkdir -p "$src_dl"
    # apt downloads as its unprivileged user: it needs to write the folder.
    if id _apt >/dev/null 2>&1 && [[ $(id -u) -eq 0 ]]; then chown _apt "$src_dl"; fi
    (cd "$src_dl" && papt apt-get source -q --download-only "musl=$version" </dev/null) >>"$log" 2>&1 ||
      { cat "$log" >&2; die "apt-get source musl=$version failed"; }
    compgen -G "$src_dl/musl_*.dsc" >/dev/null || { cat "$log" >&2; die "apt-get source left no .dsc in $src_dl"; }
    touch "$src_dl/.complete"
  fi
  echo "$version" >"$work/version"
}
work="$(mktemp -d "$deps/.build-mathlib.XXXXXX")"
(
  exec 8>"$deps/.lock-mbedtls"
  flock 8
  fetch_source
)
version="$(cat "$work/version")"
src_dl="$apt_dir/source/musl-$version"
# The .dsc carries the uploader's signature, whose key is not on this machine;
# the files themselves were checked by apt against the signed index.
run dpkg-source -x "$src_dl"/musl_*.dsc "$work/src"
src="$work/src"
upstream="$(cat "$src/VERSION")"
[[ "$upstream" =~ ^[0-9][0-9.]*$ ]] || die "unexpected musl VERSION '$upstream'"

# ---- headers: musl's own, 64-bit types as long long, the renaming --------------------
gen="$work/gen"
mkdir -p "$gen/bits"
sed -e 's/^#define _Addr long$/#define _Addr long long/' \
    -e 's/^#define _Int64 long$/#define _Int64 long long/' \
    -e 's/^#define _Reg long$/#define _Reg long long/' \
    -e 's/^#define __LONG_MAX .*/#define __LONG_MAX __LONG_MAX__/' \
    "$src/arch/x86_64/bits/alltypes.h.in" >"$gen/alltypes.in"
[[ $(grep -c 'long long$' "$gen/alltypes.in") -ge 3 ]] || die "musl's x86_64 alltypes.h.in has changed shape"
sed -f "$src/tools/mkalltypes.sed" "$gen/alltypes.in" "$src/include/alltypes.h.in" >"$gen/bits/alltypes.h"

files=("${public[@]}" "${helpers[@]}")
symbols=("${public[@]}" "${helpers[@]}")
for t in "${tables[@]}"; do files+=("${t%%:*}"); symbols+=("${t#*:}"); done
{
  echo "/* Generated by scripts/deps_mathlib.sh: every symbol of the library gets the orv_m_ prefix. */"
  for s in "${symbols[@]}"; do echo "#define $s orv_m_$s"; done
} >"$gen/orv_rename.h"
incs=(-I"$src/arch/x86_64" -I"$src/arch/generic" -I"$gen" -I"$src/src/include" -I"$src/src/internal"
      -I"$src/include" -include "$gen/orv_rename.h")

# ---- the builds ------------------------------------------------------------------------
for t in "${targets[@]}"; do
  case $t in
    linux) cc=gcc; ar=ar; nm=nm ;;
    win64) cc=x86_64-w64-mingw32-gcc-posix; ar=x86_64-w64-mingw32-ar; nm=x86_64-w64-mingw32-nm ;;
  esac
  dest="$deps/$t-mathlib-$upstream"
  say "building musl $upstream libm functions for $t into $dest"
  obj="$work/obj-$t"
  mkdir -p "$obj"
  # One compile command for every file: "$cc" and the flags, then source and object.
  {
    echo '#!/bin/sh'
    printf '%q ' exec "$cc" "${flags[@]}" "${incs[@]}"
    echo '-c "$1" -o "$2" 2>"$2.err"'
  } >"$work/cc-$t"
  chmod +x "$work/cc-$t"
  # musl's rule: a file of the architecture's folder replaces the generic one.
  for f in "${files[@]}"; do
    p="$src/src/math/$f.c"
    [[ -f "$src/src/math/x86_64/$f.c" ]] && p="$src/src/math/x86_64/$f.c"
    [[ -f $p ]] || die "musl $upstream has no src/math/$f.c"
    printf '%s\n%s\n' "$p" "$obj/$f.o"
  done | xargs -d '\n' -P "$jobs" -n 2 "$work/cc-$t" || true
  for f in "${files[@]}"; do
    [[ -f "$obj/$f.o" ]] || { cat "$obj/$f.o.err" >&2; die "$t: compiling $f.c failed"; }
  done
  run "$ar" rcs "$obj/liborvmath.a" "$obj"/*.o

  # The check: every global symbol defined carries the prefix, and every one
  # used is defined here (so no call leaves the library).
  defined="$("$nm" -g --defined-only "$obj/liborvmath.a" | awk 'NF == 3 { print $3 }' | sort -u)"
  used="$("$nm" -g --undefined-only "$obj/liborvmath.a" | awk 'NF == 2 { print $2 }' | sort -u)"
  stray="$(grep -v -e '^orv_m_' -e '^\.refptr\.orv_m_' <<<"$defined" || true)"
  [[ -z "$stray" ]] || die "$t: symbols without the orv_m_ prefix: $(echo $stray)"
  outside="$(comm -23 <(echo "$used") <(echo "$defined") | grep . || true)"
  [[ -z "$outside" ]] || die "$t: the library calls what it does not define: $(echo $outside) - add it to the recipe"
  for s in "${public[@]}"; do grep -qx "orv_m_$s" <<<"$defined" || die "$t: orv_m_$s is missing"; done

  inst="$work/install-$t"
  mkdir -p "$inst/lib" "$inst/share"
  cp "$obj/liborvmath.a" "$inst/lib/"
  cp "$src/COPYRIGHT" "$inst/share/COPYRIGHT"
  printf 'musl %s\n%s\n' "$version" "$recipe" >"$inst/.complete"
  rm -rf "$dest"
  mv "$inst" "$dest"
done
say "done"
