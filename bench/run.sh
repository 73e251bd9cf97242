#!/usr/bin/env bash
# bench/run.sh - `make bench`: the kernels of bench/ on orvelin (Linux build and
# the win64 build under wine) and on the peers Lua 5.4, Python 3, yabasic and
# Matrix Brandy, with every checksum checked, then a table of medians and of
# orvelin's time divided by each peer's, start-up times and peak memory.
#
#   bench/run.sh [--quick] [--runs N] [--orvelin PATH] [--win PATH | --no-win]
#                [--kernels "fib loops ..."] [--peers "lua python yabasic brandy"]
#                [--results FILE] [--out DIR]
#
# The same settings as environment variables: BENCH_QUICK=1 (one timed run of
# each program, for a smoke test of the script), BENCH_RUNS (timed rounds, 5),
# BENCH_WARMUP (extra warm-up runs, 0), ORVELIN (build/orvelin), ORVELIN_WIN
# (build-win/orvelin.exe; BENCH_WIN=0 leaves wine out), BENCH_KERNELS,
# BENCH_PEERS, BENCH_RESULTS (write the tables there, e.g. bench/RESULTS.md,
# with the date, the machine and the commit), BENCH_OUT (keep the raw
# hyperfine JSON and logs there; default a temporary folder), BENCH_COMMIT
# (the commit to record when the binaries were built elsewhere).
#
# Each program first runs once under /usr/bin/time -v: that run gives its
# checksum and peak memory and is also its warm-up. A program whose checksum
# differs from bench/expected.txt is reported loudly, and its kernel gets no
# ratios; the script then ends with status 1. Missing peers and tools are
# installed with apt-get when running as root (one `apt-get update` first).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"

all_kernels="fib loops strings sieve bubble calls records"
quick="${BENCH_QUICK:-0}"
runs="${BENCH_RUNS:-5}"
warmup="${BENCH_WARMUP:-0}"
orv="${ORVELIN:-build/orvelin}"
orv_win="${ORVELIN_WIN:-build-win/orvelin.exe}"
use_win="${BENCH_WIN:-1}"
kernels="${BENCH_KERNELS:-$all_kernels}"
peers="${BENCH_PEERS:-lua python yabasic brandy}"
results="${BENCH_RESULTS:-}"
out="${BENCH_OUT:-}"
timeout_s="${BENCH_TIMEOUT:-600}"

usage() { sed -n '2,/^set -euo/{/^set/d;s/^# \{0,1\}//;p;}' "$0" >&2; exit 2; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --quick) quick=1 ;;
    --runs) runs="${2:?}"; shift ;;
    --orvelin) orv="${2:?}"; shift ;;
    --win) orv_win="${2:?}"; use_win=1; shift ;;
    --no-win) use_win=0 ;;
    --kernels) kernels="${2:?}"; shift ;;
    --peers) peers="${2:?}"; shift ;;
    --results) results="${2:?}"; shift ;;
    --out) out="${2:?}"; shift ;;
    -h|--help) usage ;;
    *) echo "bench: unknown option $1" >&2; usage ;;
  esac
  shift
done
if [[ "$quick" == 1 ]]; then runs=1; warmup=0; fi
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "bench: the number of runs must be a whole number above 0, not $runs" >&2; exit 2; }
for k in $kernels; do
  [[ " $all_kernels " == *" $k "* ]] || { echo "bench: unknown kernel $k (known: $all_kernels)" >&2; exit 2; }
done

# The commit measured: BENCH_COMMIT when the binaries come from elsewhere, else
# HEAD as the run starts (noting uncommitted changes to what is measured).
commit="${BENCH_COMMIT:-}"
if [[ -z "$commit" ]]; then
  commit="$(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  git diff --quiet HEAD -- interp platform CMakeLists.txt 2>/dev/null ||
    commit="$commit (with uncommitted changes in the sources)"
fi

say() { echo "== $*" >&2; }
loud() { printf '\n!!!!!!!! %s\n\n' "$*" >&2; }

# --- peers and tools -------------------------------------------------------
# Debian's brandy package ships only the SDL build (/usr/bin/brandy); a text
# build (sbrandy or tbrandy) is used instead when one is on the PATH. The SDL
# build runs with SDL's dummy drivers, and every BBC BASIC kernel writes its
# checksum to standard error (SYS "OS_Write0" with R1 = R2 = 42), which both
# builds support.
brandy_bin=""
find_brandy() {
  brandy_bin="$(command -v sbrandy || command -v tbrandy || command -v brandy || true)"
}
need=()
want() { command -v "$1" >/dev/null 2>&1 || [[ -x "$1" ]] || need+=("$2"); }
want hyperfine hyperfine
want /usr/bin/time time
for p in $peers; do
  case "$p" in
    lua) want lua5.4 lua5.4 ;;
    python) want /usr/bin/python3 python3 ;;
    yabasic) want yabasic yabasic ;;
    brandy) find_brandy; [[ -n "$brandy_bin" ]] || need+=(brandy) ;;
    *) echo "bench: unknown peer $p (known: lua python yabasic brandy)" >&2; exit 2 ;;
  esac
done
if [[ ${#need[@]} -gt 0 ]]; then
  if [[ "$(id -u)" == 0 ]]; then
    say "installing ${need[*]}"
    apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >&2
  else
    loud "missing ${need[*]}: install them (apt-get install ${need[*]}) or run as root; going on without them"
  fi
fi
find_brandy
have_peer() {
  case "$1" in
    lua) command -v lua5.4 >/dev/null ;;
    python) [[ -x /usr/bin/python3 ]] ;;
    yabasic) command -v yabasic >/dev/null ;;
    brandy) [[ -n "$brandy_bin" ]] ;;
  esac
}
active=()
for p in $peers; do
  if have_peer "$p"; then active+=("$p"); else loud "peer $p is not installed: left out"; fi
done
py=/usr/bin/python3
[[ -x "$py" ]] || py="$(command -v python3)"
have_time=0; [[ -x /usr/bin/time ]] && have_time=1
have_hf=0; command -v hyperfine >/dev/null && have_hf=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

[[ -x "$orv" ]] || { echo "bench: $orv does not exist - build it first (make linux) or give --orvelin PATH" >&2; exit 1; }

# --- wine ------------------------------------------------------------------
wine_ok=0
if [[ "$use_win" == 1 ]]; then
  if [[ ! -f "$orv_win" ]]; then
    loud "$orv_win does not exist (make win builds it): the win64 build is left out"
  elif [[ -f scripts/wine-env.sh ]]; then
    # shellcheck source=../scripts/wine-env.sh
    source scripts/wine-env.sh
    wine_env "$orv_win"
    wine_prefix_ready
    wine_server_start || true
    wine_ok=1
  elif command -v wine >/dev/null; then
    export WINEPREFIX="$repo/build-win/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    ORV_WINE="$(command -v wine64 || command -v wine)"
    wine_ok=1
  else
    loud "wine is not installed: the win64 build is left out"
  fi
fi

if [[ -z "$out" ]]; then
  out="$(mktemp -d)"
  cleanup_out=1
else
  mkdir -p "$out"
  cleanup_out=0
fi
cleanup() {
  if [[ "$wine_ok" == 1 ]] && declare -F wine_server_stop >/dev/null; then wine_server_stop; fi
  if [[ "$cleanup_out" == 1 ]]; then rm -rf "$out"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- programs --------------------------------------------------------------
# prog_cmd NAME KERNEL prints the command line of one program (no spaces in paths).
prog_cmd() {
  case "$1" in
    orvelin) echo "$orv bench/orvelin/$2.bas" ;;
    orvelin.exe) echo "$ORV_WINE $orv_win bench/orvelin/$2.bas" ;;
    lua) echo "lua5.4 bench/lua/$2.lua" ;;
    python) echo "$py bench/python/$2.py" ;;
    yabasic) echo "yabasic bench/yabasic/$2.yab" ;;
    brandy) echo "$brandy_bin -quit bench/brandy/$2.bbc" ;;
  esac
}
progs=(orvelin)
[[ "$wine_ok" == 1 ]] && progs+=(orvelin.exe)
progs+=("${active[@]}")

# The checksum: the last non-empty line of the output (standard error for
# Brandy, whose SDL build has no text output), spaces and carriage returns removed.
checksum_of() {
  local f=$1
  tr -d '\r' <"$f" | grep -v '^heap\.c:' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$' | tail -n 1 || true
}

expected() { awk -v k="$1" '$1 == k { print $2 }' bench/expected.txt; }

# Writes checks.tsv: kernel, program, ok|BAD, checksum, peak resident set in KiB.
: >"$out/checks.tsv"
bad_kernels=()
check_one() {
  local name=$1 k=$2 cmd o e m rc=0 sum want mem=""
  cmd="$(prog_cmd "$name" "$k")"
  o="$out/$k.$name.out"; e="$out/$k.$name.err"; m="$out/$k.$name.mem"
  if [[ "$have_time" == 1 ]]; then
    # shellcheck disable=SC2086
    timeout "$timeout_s" /usr/bin/time -v -o "$m" $cmd </dev/null >"$o" 2>"$e" || rc=$?
    mem="$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$m" 2>/dev/null || true)"
  else
    # shellcheck disable=SC2086
    timeout "$timeout_s" $cmd </dev/null >"$o" 2>"$e" || rc=$?
  fi
  if [[ "$name" == brandy ]]; then sum="$(checksum_of "$e")"; else sum="$(checksum_of "$o")"; fi
  want="$(expected "$k")"
  if [[ "$rc" == 0 && "$sum" == "$want" ]]; then
    printf '%s\t%s\tok\t%s\t%s\n' "$k" "$name" "$sum" "${mem:--}" >>"$out/checks.tsv"
    return 0
  fi
  printf '%s\t%s\tBAD\t%s\t%s\n' "$k" "$name" "${sum:--}" "${mem:--}" >>"$out/checks.tsv"
  loud "CHECKSUM MISMATCH: kernel $k on $name gave '${sum}' (exit status $rc), expected '$want'. Command: $cmd"
  if [[ "$name" != brandy ]]; then sed -n '1,10p' "$e" >&2; fi
  return 1
}

# time_cmds JSON N NAME...: N timed rounds of the named programs of kernel $k,
# each program once per round in turn (report.py), one JSON file.
time_cmds() {
  local json=$1 n=$2; shift 2
  local args=() name
  for name in "$@"; do args+=("$name" "$(prog_cmd "$name" "$k")"); done
  "$py" bench/report.py time "$json" "$warmup" "$n" "${args[@]}" || { loud "timing failed for kernel $k"; return 1; }
}

say "orvelin $orv; runs $runs; programs: ${progs[*]}; kernels: $kernels"
for k in $kernels; do
  ok_progs=()
  kernel_bad=0
  for name in "${progs[@]}"; do
    say "$k: checksum run of $name"
    if check_one "$name" "$k"; then ok_progs+=("$name"); else kernel_bad=1; fi
  done
  [[ "$kernel_bad" == 1 ]] && bad_kernels+=("$k")
  if [[ ${#ok_progs[@]} -gt 0 ]]; then
    say "$k: $runs timed round(s) of ${ok_progs[*]}"
    time_cmds "$out/$k.json" "$runs" "${ok_progs[@]}" || bad_kernels+=("$k")
  fi
done

# Start-up: an empty program on each.
say "start-up"
empty="$out/empty"
mkdir -p "$empty"
: >"$empty/e.yab"
printf 'QUIT\n' >"$empty/e.bbc"
startup_cmd() {
  case "$1" in
    orvelin) echo "$orv -e \"\"" ;;
    orvelin.exe) echo "$ORV_WINE $orv_win -e \"\"" ;;
    lua) echo "lua5.4 -e \"\"" ;;
    python) echo "$py -c \"\"" ;;
    yabasic) echo "yabasic $empty/e.yab" ;;
    brandy) echo "$brandy_bin -quit $empty/e.bbc" ;;
  esac
}
st_runs=100; st_warm=10   # cheap, and a short run is easily thrown by a busy moment
if [[ "$quick" == 1 ]]; then st_runs=2; st_warm=1; fi
if [[ "$have_hf" == 1 ]]; then
  args=()
  for name in "${progs[@]}"; do args+=(-n "$name" "$(startup_cmd "$name")"); done
  hyperfine -N --style basic --warmup "$st_warm" --runs "$st_runs" --export-json "$out/startup.json" "${args[@]}" \
    >"$out/startup.json.log" 2>&1 </dev/null || { loud "hyperfine failed on the start-up runs:"; tail -20 "$out/startup.json.log" >&2; }
else
  args=()
  for name in "${progs[@]}"; do args+=("$name" "$(startup_cmd "$name")"); done
  "$py" bench/report.py time "$out/startup.json" "$st_warm" "$st_runs" "${args[@]}"
fi

# --- report ----------------------------------------------------------------
cpu="$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo 2>/dev/null || true)"
machine="nproc $(nproc)${cpu:+, $cpu}, $(uname -sm)"
brandy_desc="${brandy_bin##*/}"
[[ "$brandy_desc" == brandy ]] && brandy_desc="brandy (the SDL build, dummy video driver)"
"$py" bench/report.py report "$out" "$kernels" "${progs[*]}" "$runs" "$commit" "$machine" "$brandy_desc" \
  "${bad_kernels[*]:-}" >"$out/report.md"
cat "$out/report.md"
if [[ -n "$results" ]]; then
  cp "$out/report.md" "$results"
  say "tables written to $results"
fi
if [[ ${#bad_kernels[@]} -gt 0 ]]; then
  loud "checksums differ or timing failed for: ${bad_kernels[*]} (no ratios for them)"
  exit 1
fi
