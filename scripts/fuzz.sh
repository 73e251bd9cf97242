#!/usr/bin/env bash
# scripts/fuzz.sh - builds the libFuzzer harnesses (fuzz/) in build-fuzz/ and
# runs each for a set time.
#
#   scripts/fuzz.sh [-t seconds] [harness ...]   default: 120 s each, all harnesses
#   scripts/fuzz.sh --short                       10 s each (part of make test); a fault
#                                                 listed in fuzz/known-faults.txt is not counted
#   scripts/fuzz.sh --build                       build only
#
# Harnesses: front number csv fields program. Corpora grow in
# build-fuzz/corpus/<harness>/ (kept between runs), seeded from fuzz/seeds/ and,
# for front and program, from tests/golden/**/*.bas. A crash, leak, sanitizer
# report or hang leaves its input in build-fuzz/crashes/ and makes the status
# non-zero; replay it with build-fuzz/fuzz_<harness> <file> (or, for a
# program, build-fuzz/orvelin <file>). ORV_JOBS (default 2) harnesses run at once.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$repo/build-fuzz"
secs=120
build_only=0
known_ok=0
all=(front number csv fields program)
names=()
while (($#)); do
  case "$1" in
    -t) secs="$2"; shift 2 ;;
    --short) secs=10; known_ok=1; shift ;;
    --build) build_only=1; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) names+=("$1"); shift ;;
  esac
done
((${#names[@]})) || names=("${all[@]}")
jobs="${ORV_JOBS:-2}"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: clang++ with libFuzzer is missing - apt-get install clang libclang-rt-14-dev (Debian 12)" >&2
  exit 1
fi

gen=()
[[ -f "$out/CMakeCache.txt" ]] || gen=(-G Ninja)
mkdir -p "$out"
CC=clang CXX=clang++ cmake -S "$repo/fuzz" -B "$out" "${gen[@]}" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out" -j"$(nproc)" >"$out/build.log" 2>&1 || { tail -n 40 "$out/build.log" >&2; exit 1; }
((build_only)) && exit 0

# Sanitizer settings of the harness processes: leaks count; big requests
# are our own budget's business, not the allocator's.
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Sets known_test when the report in the log matches fuzz/known-faults.txt.
known_fault() {
  local report pat test
  report="$(grep -a -A60 -m1 -E '==[0-9]+==( ERROR|ERROR)|runtime error' "$1" || true)"
  while IFS=$'\t' read -r pat test; do
    [[ -z $pat || $pat == \#* ]] && continue
    if grep -Eq -- "$pat" <<<"$report"; then known_test=$test; return 0; fi
  done <"$repo/fuzz/known-faults.txt"
  return 1
}

run_one() {
  local h=$1 corpus="$out/corpus/$1" log="$out/logs/$1.log"
  mkdir -p "$corpus" "$out/crashes" "$out/logs"
  local seeds=("$repo/fuzz/seeds/$h")
  if [[ $h == front || $h == program ]]; then
    # One copy per harness: the two run side by side and would race on one folder.
    mkdir -p "$out/seeds-golden-$h"
    find "$repo/tests/golden" -name '*.bas' -size -64k -exec cp -f {} "$out/seeds-golden-$h/" \;
    seeds=("$out/seeds-golden-$h" "$repo/fuzz/seeds/$h")
  fi
  local extra=()
  [[ $h == front || $h == program ]] && extra=(-dict="$repo/fuzz/basic.dict")
  local existing=()
  for s in "${seeds[@]}"; do [[ -d $s ]] && existing+=("$s"); done
  local rc=0
  (cd "$out" && "./fuzz_$h" -max_total_time="$secs" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
     -print_final_stats=1 -artifact_prefix="$out/crashes/$h-" "${extra[@]}" "$corpus" "${existing[@]}") \
     >"$log" 2>&1 || rc=$?
  local runs cov
  runs="$(grep -aEo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo '?')"
  cov="$(grep -aEo 'cov: [0-9]+' "$log" | tail -n1 | grep -Eo '[0-9]+' || echo '?')"
  if ((rc == 0)); then
    echo "fuzz $h: ok, ${secs} s, $runs runs, coverage $cov"
  else
    if ((known_ok)) && known_fault "$log"; then
      echo "fuzz $h: stopped at a known open fault ($known_test) after $runs runs - not counted"
      return 0
    fi
    echo "fuzz $h: FAILED (status $rc) - see $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5 || true
    return 1
  fi
}

failed=0
pids=()
for h in "${names[@]}"; do
  [[ -x "$out/fuzz_$h" ]] || { echo "fuzz: no harness $h (${all[*]})" >&2; exit 2; }
  run_one "$h" &
  pids+=($!)
  if ((${#pids[@]} >= jobs)); then
    wait "${pids[0]}" || failed=$((failed + 1))
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
((failed == 0)) || { echo "fuzz: $failed harness(es) failed; inputs in $out/crashes/"; exit 1; }
