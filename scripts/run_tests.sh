#!/usr/bin/env bash
# scripts/run_tests.sh - `make test`: set up, build the three builds, run every test.
#
#   unit tests (ctest)    build/, build-asan/, build-win/ (under wine)
#   win64 executable      GUI subsystem, stack, manifest, only system DLLs imported
#   golden suite          tests/golden/**/*.bas and tests/cli/*.case against
#                         build/orvelin, build-asan/orvelin, build-win/orvelin.exe
#   fuzz harnesses        a short run of each (scripts/fuzz.sh --short)
#
# For the whole run there is one Xvfb on a free display and one persistent
# wineserver for the private prefix; both are stopped by pid at the end, also
# when a step fails. A build that fails counts as one failure and its tests are
# skipped. The last line is "N passed, N failed" over everything; the
# status is non-zero when anything failed. ORV_JOBS sets the parallelism.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
jobs="${ORV_JOBS:-$(nproc)}"
export ORV_JOBS="$jobs"
t0=$SECONDS
step() { echo "== [$((SECONDS - t0)) s] $*"; }

passed=0
failed=0
skipped=0
bad=()
declare -A built

# A build that fails counts as one failure and its tests are left out; the
# other builds are still tested.
scripts/setup.sh
for b in linux asan win; do
  step "build $b"
  if scripts/build.sh "$b"; then
    built[$b]=1
  else
    failed=$((failed + 1)); bad+=("build $b")
  fi
done

source scripts/wine-env.sh
XVFB_PID=
tmp="$(mktemp -d)"
cleanup() {
  wine_server_stop
  if [[ -n "$XVFB_PID" ]]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" </dev/null >"$tmp/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [[ -s "$tmp/display" ]] && break; sleep 0.1; done
[[ -s "$tmp/display" ]] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

wine_env
wine_prefix_ready
wine_server_start

# Sanitizers: stop at the first fault with a stack; leaks count as faults.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=86"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=86"

# ctest prints "NN% tests passed, F tests failed out of T"; no line means no tests.
unit() {
  local dir=$1 name=$2 log="$tmp/ctest-$2.log" rc=0
  step "unit tests: $name"
  ( cd "$dir" && ctest -j"$jobs" --output-on-failure --timeout 120 ) >"$log" 2>&1 || rc=$?
  local line total=0 f=0
  line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1 || true)"
  if [[ -n "$line" ]]; then
    f="$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")"
    total="$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")"
  fi
  if ((rc != 0 && f == 0)); then f=1; total=$((total + 1)); fi   # ctest itself failed
  if ((f == 0)); then echo "${line:-no unit tests}"; else cat "$log"; bad+=("unit $name"); fi
  passed=$((passed + total - f))
  failed=$((failed + f))
}

golden() {
  local bin=$1 name=$2 rc=0
  step "golden: $name"
  python3 tests/run_golden.py -j "$jobs" --label "$name" --summary "$tmp/sum" "$bin" || rc=$?
  if [[ -s "$tmp/sum" ]]; then
    read -r p f s <"$tmp/sum"
    rm -f "$tmp/sum"
  else
    p=0 f=1 s=0   # the runner itself broke
  fi
  ((rc == 0 || f > 0)) || f=1
  ((f == 0)) || bad+=("golden $name")
  passed=$((passed + p))
  failed=$((failed + f))
  skipped=$((skipped + s))
}

# The Windows exe's shape: one counted check.
if [[ -n "${built[win]:-}" ]]; then
  step "win64 executable"
  if scripts/check_exe.sh build-win/orvelin.exe "$WINEPREFIX/drive_c/windows/system32"; then
    echo "GUI subsystem, 64 MiB stack, manifest, system DLLs only"
    passed=$((passed + 1))
  else
    failed=$((failed + 1)); bad+=("win64 executable")
  fi
fi

[[ -z "${built[linux]:-}" ]] || unit build linux
[[ -z "${built[asan]:-}" ]] || unit build-asan asan
[[ -z "${built[win]:-}" ]] || unit build-win win64
[[ -z "${built[linux]:-}" ]] || golden build/orvelin linux
[[ -z "${built[asan]:-}" ]] || golden build-asan/orvelin asan
[[ -z "${built[win]:-}" ]] || golden build-win/orvelin.exe win64

# A short run of every fuzz harness: one counted check (a fault listed in
# fuzz/known-faults.txt is reported, not counted).
step "fuzz harnesses, 10 s each"
if scripts/fuzz.sh --short; then
  passed=$((passed + 1))
else
  failed=$((failed + 1)); bad+=("fuzz")
fi

echo
echo "== $((SECONDS - t0)) s; skipped: $skipped${bad[*]:+; failing: ${bad[*]}}"
echo "$passed passed, $failed failed"
((failed == 0))
