#!/usr/bin/env bash
# scripts/deps_mbedtls.sh - mbed TLS 3.6 LTS (static mbedcrypto, mbedx509, mbedtls
# and their headers) built into the dependency cache for the Linux and the
# Windows build. Called by scripts/setup.sh; safe to run again and again.
#
#   deps_mbedtls.sh          both targets
#   deps_mbedtls.sh linux    only the Linux one (the sanitizer build uses it too)
#   deps_mbedtls.sh win64    only the mingw-w64 one
#
# Results ($ORV_DEPS_DIR, default /var/cache/orvelin-deps; cmake/mbedtls.cmake
# picks the newest complete one for the target being configured):
#   linux-mbedtls-<version>/   include/ lib/ (lib/cmake/MbedTLS: the package config)
#   win64-mbedtls-<version>/   the same, built with cmake/mingw-w64.cmake
# A folder is complete only when its file .complete exists (it holds the Debian
# version of the source); when every wanted target has one, the script only
# looks and returns.
#
# Debian 12 carries only the 2.28 series, so the source is Debian's source
# package of a newer suite (ORV_MBEDTLS_SUITE, default trixie), fetched with
# `apt-get source` through a private apt configuration in $ORV_DEPS_DIR/apt/:
# its own apt.conf, sources.list (deb-src lines only, signed by the archive
# keys of debian-archive-keyring), lists and cache folders. The machine's apt
# sources and lists are never touched. The archive address is the one the
# machine's own apt configuration uses for its Debian suite. apt checks the
# downloaded files against the signed Sources index; dpkg-source then unpacks
# them and applies Debian's patches. ORV_MBEDTLS_VERSION picks a Debian
# version other than the newest 3.6 one of the suite.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
deps="${ORV_DEPS_DIR:-/var/cache/orvelin-deps}"
suite="${ORV_MBEDTLS_SUITE:-trixie}"
series=3.6
jobs="${ORV_JOBS:-$(nproc)}"

say() { echo "deps_mbedtls: $*"; }
die() { echo "deps_mbedtls: $*" >&2; exit 1; }

case "${1:-all}" in
  all) targets=(linux win64) ;;
  linux|win64) targets=("$1") ;;
  *) die "unknown target '$1' - use linux, win64 or nothing for both" ;;
esac

have_build() { compgen -G "$deps/$1-mbedtls-$series.*/.complete" >/dev/null; }

todo() {
  local t
  for t in "${targets[@]}"; do have_build "$t" || echo "$t"; done
}
[[ -n "$(todo)" ]] || exit 0

# ---- tools --------------------------------------------------------------------
# dpkg-source (dpkg-dev) unpacks the source package; the C compilers build it.
pkgs=(dpkg-dev cmake gcc debian-archive-keyring)
for t in "${targets[@]}"; do [[ $t == win64 ]] && pkgs+=(gcc-mingw-w64-x86-64-posix); done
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

mkdir -p "$deps" || die "cannot create $deps - run as root or set ORV_DEPS_DIR to a writable folder"
exec 9>"$deps/.lock-mbedtls"
flock 9   # another clone may be filling the same cache right now
mapfile -t targets < <(todo)
((${#targets[@]})) || exit 0

# ---- the private apt configuration ----------------------------------------------
apt_dir="$deps/apt"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[[ -f $keyring ]] || die "$keyring is missing: install debian-archive-keyring"

# The Debian archive and its security archive as the machine's apt knows them.
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
site_of() {
  apt-get indextargets --no-release-info --format '$(SITE) $(RELEASE)' 2>/dev/null |
    awk -v r="$1" '$2 == r { print $1; exit }'
}
mirror="${ORV_DEBIAN_MIRROR:-$(site_of "$codename")}"
security="${ORV_DEBIAN_SECURITY_MIRROR:-$(site_of "$codename-security")}"
[[ -n "$mirror" ]] ||
  die "no Debian archive for '$codename' in the machine's apt sources - set ORV_DEBIAN_MIRROR to the archive's address"

mkdir -p "$apt_dir"/{sources.list.d,preferences.d,trusted.gpg.d,lists/partial,cache/archives/partial,source}
{
  echo "deb-src [signed-by=$keyring] $mirror $suite main"
  [[ -z "$security" ]] || echo "deb-src [signed-by=$keyring] $security $suite-security main"
} >"$apt_dir/sources.list"
cat >"$apt_dir/apt.conf" <<EOF
// Private apt configuration of scripts/deps_mbedtls.sh: source indexes of
// Debian $suite only, kept apart from the machine's own apt state.
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::Etc::Preferences "$apt_dir/preferences";
Dir::Etc::PreferencesParts "$apt_dir/preferences.d";
Dir::Etc::Trusted "$keyring";
Dir::Etc::TrustedParts "$apt_dir/trusted.gpg.d";
Dir::State "$apt_dir";
Dir::State::lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Cache::archives "$apt_dir/cache/archives";
Acquire::AllowInsecureRepositories "false";
Acquire::AllowDowngradeToInsecureRepositories "false";
APT::Get::Only-Source "true";
EOF
papt() { APT_CONFIG="$apt_dir/apt.conf" "$@"; }

log="$(mktemp "$deps/.mbedtls-log.XXXXXX")"
work=
cleanup() { rm -f "$log"; [[ -z "$work" ]] || rm -rf "$work"; }
trap cleanup EXIT
run() { "$@" >>"$log" 2>&1 || { cat "$log" >&2; die "failed: $*"; }; }

say "reading the source index of Debian $suite"
papt apt-get update -q --error-on=any </dev/null >>"$log" 2>&1 ||
  { cat "$log" >&2; die "apt-get update of the private configuration failed (network, or $keyring lacks the $suite keys)"; }

# The newest 3.6 version of the suite, or the one asked for.
version="${ORV_MBEDTLS_VERSION:-}"
if [[ -z "$version" ]]; then
  while read -r v; do
    [[ "${v#*:}" == "$series".* ]] || continue
    if [[ -z "$version" ]] || dpkg --compare-versions "$v" gt "$version"; then version="$v"; fi
  done < <(papt apt-cache showsrc mbedtls 2>/dev/null | awk '/^Version:/ { print $2 }')
fi
[[ -n "$version" ]] || die "Debian $suite has no mbedtls source package of the $series series"
upstream="${version#*:}"
upstream="${upstream%-*}"
[[ "$upstream" == "$series".* ]] || die "mbedtls $version is not of the $series series"

# ---- the source -------------------------------------------------------------------
src_dl="$apt_dir/source/$version"
dsc="$src_dl/mbedtls_${version#*:}.dsc"
if [[ ! -f "$src_dl/.complete" ]]; then
  say "fetching the source package mbedtls $version"
  rm -rf "$src_dl"
  mkdir -p "$src_dl"
  # apt downloads as its unprivileged user: it needs to write the folder.
  if id _apt >/dev/null 2>&1 && [[ $(id -u) -eq 0 ]]; then chown _apt "$src_dl"; fi
  (cd "$src_dl" && papt apt-get source -q --download-only "mbedtls=$version" </dev/null) >>"$log" 2>&1 ||
    { cat "$log" >&2; die "apt-get source mbedtls=$version failed"; }
  [[ -f "$dsc" ]] || { cat "$log" >&2; die "apt-get source left no $dsc"; }
  touch "$src_dl/.complete"
fi

work="$(mktemp -d "$deps/.build-mbedtls.XXXXXX")"
# The .dsc carries the uploader's signature, whose key is not on this machine;
# the files themselves were checked by apt against the signed index.
run dpkg-source -x "$dsc" "$work/src"

# ---- the builds ---------------------------------------------------------------------
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
for t in "${targets[@]}"; do
  dest="$deps/$t-mbedtls-$upstream"
  say "building mbed TLS $upstream for $t into $dest"
  toolchain=()
  [[ $t == win64 ]] && toolchain=("-DCMAKE_TOOLCHAIN_FILE=$repo/cmake/mingw-w64.cmake")
  # Upstream's default configuration; warnings stay warnings, since compilers
  # newer than upstream's CI may find new ones.
  run cmake -S "$work/src" -B "$work/build-$t" "${gen[@]}" "${toolchain[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DENABLE_TESTING=OFF -DENABLE_PROGRAMS=OFF \
    -DUSE_STATIC_MBEDTLS_LIBRARY=ON -DUSE_SHARED_MBEDTLS_LIBRARY=OFF \
    -DGEN_FILES=OFF -DMBEDTLS_FATAL_WARNINGS=OFF \
    -DCMAKE_INSTALL_PREFIX="$work/install-$t"
  run cmake --build "$work/build-$t" -j"$jobs"
  run cmake --install "$work/build-$t"
  for lib in mbedcrypto mbedx509 mbedtls; do
    [[ -f "$work/install-$t/lib/lib$lib.a" ]] || die "the $t build made no lib$lib.a"
  done
  echo "$version" >"$work/install-$t/.complete"
  rm -rf "$dest"
  mv "$work/install-$t" "$dest"
done
say "done"
