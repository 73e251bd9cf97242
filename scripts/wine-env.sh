# scripts/wine-env.sh - wine settings of the project, sourced by winrun and run_tests.sh.
#
# Every wine run of the project uses its own prefix, never the user's: the
# folder "wineprefix" in the build folder of the program being run (the nearest
# folder above it with a CMakeCache.txt), else build-win/wineprefix;
# ORV_WINEPREFIX overrides both. So build-win/ has its own, and a developer's
# build-NAME-win/ gets one too instead of sharing a server with `make test`.
# with WINEDEBUG=-all, no mono/gecko install prompts, no menu entries, and the
# UTF-8 C locale: wine converts the Unix argument vector and file names with
# the locale's charset, so without it a non-ASCII argument arrives mangled.
#
# Functions:
#   wine_env [PROGRAM]   export the settings (WINEPREFIX, WINEDEBUG, ...)
#   wine_prefix_ready    create the prefix on first use (wineboot), under a lock
#   wine_server_start    one persistent wineserver for a test run; sets WINE_SERVER_PID
#   wine_server_stop     stop it (wineserver -k for the prefix, then its pid)

_orv_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

wine_env() {
  # wine keeps per-user state under $HOME; a CI environment may not set it.
  [[ -n "${HOME:-}" ]] || export HOME="$(getent passwd "$(id -u)" | cut -d: -f6)"
  local prefix="${ORV_WINEPREFIX:-}" dir
  if [[ -z "$prefix" && -n "${1:-}" && -e "$1" ]]; then
    dir="$(cd "$(dirname "$1")" && pwd)"
    while [[ "$dir" != / && ! -f "$dir/CMakeCache.txt" ]]; do dir="$(dirname "$dir")"; done
    [[ -f "$dir/CMakeCache.txt" ]] && prefix="$dir/wineprefix"
  fi
  export WINEPREFIX="${prefix:-$_orv_repo/build-win/wineprefix}"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export LC_ALL=C.UTF-8
  if [[ -x /usr/lib/wine/wine64 ]]; then
    ORV_WINE=/usr/lib/wine/wine64          # Debian: the 64-bit loader itself, no wine32 hint
    export WINELOADER=/usr/lib/wine/wine64
  else
    ORV_WINE="$(command -v wine64 || command -v wine)"
  fi
  if [[ -x /usr/lib/wine/wineserver64 ]]; then
    ORV_WINESERVER=/usr/lib/wine/wineserver64
  else
    ORV_WINESERVER="$(command -v wineserver)"
  fi
  export WINESERVER="$ORV_WINESERVER"
}

# The prefix is ready when its file .orvelin-ready exists. Creation takes a few
# seconds and about 650 MB (wine copies its DLLs into the prefix).
wine_prefix_ready() {
  [[ -f "$WINEPREFIX/.orvelin-ready" ]] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 8
    [[ -f "$WINEPREFIX/.orvelin-ready" ]] && exit 0
    rm -rf "$WINEPREFIX"
    echo "wine: creating the prefix $WINEPREFIX" >&2
    # The missing 32-bit rundll32 complaint is expected: this prefix is 64-bit only.
    "$ORV_WINE" wineboot -i >/dev/null 2>&1 </dev/null || true
    "$ORV_WINESERVER" -w   # the registry is complete once the server has gone
    [[ -f "$WINEPREFIX/system.reg" ]] || { echo "wine: wineboot did not create $WINEPREFIX" >&2; exit 1; }
    # Keep the prefix private: the user folders are links into $HOME; make them plain folders.
    find "$WINEPREFIX/drive_c/users" -type l -print0 2>/dev/null |
      while IFS= read -r -d '' link; do rm -f "$link" && mkdir -p "$link"; done
    touch "$WINEPREFIX/.orvelin-ready"
  ) 8>"$WINEPREFIX.lock"
}

# Call after wine_prefix_ready (wineboot waits for the server to go away).
wine_server_start() {
  "$ORV_WINESERVER" -p -f </dev/null >/dev/null 2>&1 &
  WINE_SERVER_PID=$!
  sleep 0.3   # let it take the prefix's lock before any wine process looks for a server
  if ! kill -0 "$WINE_SERVER_PID" 2>/dev/null; then
    # Another server runs for this prefix (someone else's run): use it, leave it alone.
    echo "wine: a wineserver already runs for $WINEPREFIX; using it" >&2
    WINE_SERVER_PID=
    return 0
  fi
  # The first program of a server session starts wine's own services (services.exe,
  # winedevice.exe, plugplay.exe, svchost.exe), and they inherit its standard
  # handles: run that first program with /dev/null, or the services would hold a
  # test's output pipe open until the server ends and the test would never finish.
  "$ORV_WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

wine_server_stop() {
  [[ -n "${WINE_SERVER_PID:-}" ]] || return 0
  "$ORV_WINESERVER" -k >/dev/null 2>&1 || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$WINE_SERVER_PID" 2>/dev/null || break
    sleep 0.2
  done
  kill "$WINE_SERVER_PID" 2>/dev/null || true
  wait "$WINE_SERVER_PID" 2>/dev/null || true
  WINE_SERVER_PID=
}
