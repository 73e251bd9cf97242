#!/usr/bin/env bash
# scripts/memcheck.sh - `make memcheck`: the golden suite against build/orvelin
# under valgrind (memcheck: invalid accesses, uses of uninitialised values and
# definite leaks make a test fail with status 86). Slow; not part of make test.
#   scripts/memcheck.sh [tests ...]    default: tests/golden and tests/cli
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
command -v valgrind >/dev/null || { echo "memcheck: valgrind is missing - apt-get install valgrind" >&2; exit 1; }
wrap="$repo/build/orvelin-valgrind"
cat >"$wrap" <<WRAP
#!/bin/sh
exec valgrind -q --error-exitcode=86 --leak-check=full --errors-for-leak-kinds=definite \\
  --show-leak-kinds=definite --max-stackframe=67108864 --main-stacksize=67108864 "$repo/build/orvelin" "\$@"
WRAP
chmod +x "$wrap"
python3 tests/run_golden.py -j "${ORV_JOBS:-$(nproc)}" --timeout 300 --platform linux --label memcheck "$wrap" "$@"
