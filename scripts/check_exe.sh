#!/usr/bin/env bash
# scripts/check_exe.sh EXE SYSTEM32 - checks the shape of the Windows executable:
# GUI subsystem, 64 MiB stack reserve, the manifest resource present, and only
# system DLLs imported (each one must exist in SYSTEM32, wine's copy of the
# system folder), so that nothing has to be shipped beside the exe.
# Prints one line per problem; exit status 1 when there is any.
set -euo pipefail
exe=$1 sys32=$2
dump="$(x86_64-w64-mingw32-objdump -p "$exe")"
bad=0
grep -q 'Subsystem.*(Windows GUI)' <<<"$dump" || { echo "$exe: not the GUI subsystem"; bad=1; }
grep -qE 'SizeOfStackReserve[[:space:]]+0*4000000$' <<<"$dump" || { echo "$exe: stack reserve is not 64 MiB"; bad=1; }
grep -q 'activeCodePage' "$exe" || { echo "$exe: no manifest with the UTF-8 code page"; bad=1; }
while read -r dll; do
  if [[ ! -e "$sys32/${dll,,}" ]]; then echo "$exe: imports $dll, which is not a system DLL"; bad=1; fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump")
exit $bad
