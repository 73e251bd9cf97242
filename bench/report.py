#!/usr/bin/env python3
"""bench/report.py - the tables of bench/run.sh, and its timer of the kernels.

  report.py time JSON WARMUP RUNS NAME CMD [NAME CMD ...]
      runs WARMUP + RUNS rounds, each command once per round in turn, and
      writes the times as hyperfine's --export-json does (only the fields the
      report reads). Taking turns keeps a change in the machine's load from
      falling on one program's runs only: the programs of one kernel are
      timed side by side, round after round.
  report.py report OUT KERNELS PROGRAMS RUNS COMMIT MACHINE BRANDY BAD
      reads OUT/checks.tsv, OUT/<kernel>.json and OUT/startup.json and prints
      the Markdown tables of medians, ratios, start-up times and peak memory.
"""
import datetime
import json
import os
import shlex
import statistics
import subprocess
import sys
import time

BASIC_PEERS = ("yabasic", "brandy")
LABELS = {
    "orvelin": "orvelin",
    "orvelin.exe": "orvelin.exe (wine)",
    "lua": "lua5.4",
    "python": "python3",
    "yabasic": "yabasic",
    "brandy": "brandy",
}


def cmd_time(args):
    json_path, warmup, runs = args[0], int(args[1]), int(args[2])
    pairs = args[3:]
    progs = [(pairs[i], shlex.split(pairs[i + 1])) for i in range(0, len(pairs), 2)]
    times = {name: [] for name, _ in progs}
    for n in range(warmup + runs):
        for name, cmd in progs:
            t0 = time.perf_counter()
            subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            if n >= warmup:
                times[name].append(time.perf_counter() - t0)
    results = []
    for name, _ in progs:
        t = times[name]
        results.append({"command": name, "median": statistics.median(t),
                        "mean": statistics.mean(t), "min": min(t),
                        "max": max(t), "times": t})
    with open(json_path, "w", encoding="utf-8") as f:
        json.dump({"results": results}, f)


def medians(path):
    """Median seconds by program name from a hyperfine JSON file ({} if it is missing)."""
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return {r["command"]: r["median"] for r in data.get("results", [])}


def version(prog, brandy):
    tries = {
        "lua": ["lua5.4", "-v"],
        "python": ["/usr/bin/python3", "--version"],
        "yabasic": ["yabasic", "--version"],
        "brandy": [brandy.split()[0], "-version"],
    }
    if prog not in tries:
        return ""
    try:
        p = subprocess.run(tries[prog], stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=10,
                           env=dict(os.environ, SDL_VIDEODRIVER="dummy"))
    except (OSError, subprocess.SubprocessError):
        return ""
    for line in (p.stdout + p.stderr).splitlines():
        line = line.strip()
        if line and not line.startswith("heap.c:"):
            return line
    return ""


def secs(x):
    return "-" if x is None else f"{x:.3f}"


def ratio(a, b):
    return "-" if a is None or b is None or b == 0 else f"{a / b:.2f}"


def table(head, rows):
    out = ["| " + " | ".join(head) + " |", "|" + "|".join("---" for _ in head) + "|"]
    out += ["| " + " | ".join(r) + " |" for r in rows]
    return "\n".join(out)


def cmd_report(args):
    out, kernels, progs, runs, commit, machine, brandy, bad = args
    kernels, progs, bad = kernels.split(), progs.split(), set(bad.split())
    peers = [p for p in progs if p not in ("orvelin", "orvelin.exe")]
    basic = [p for p in peers if p in BASIC_PEERS]
    checks = {}
    with open(os.path.join(out, "checks.tsv"), encoding="utf-8") as f:
        for line in f:
            k, name, status, sum_, mem = line.rstrip("\n").split("\t")
            checks[(k, name)] = (status, sum_, mem)
    med = {k: medians(os.path.join(out, k + ".json")) for k in kernels}
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    lines = ["# Benchmark results", ""]
    lines.append(f"- Date: {now}")
    lines.append(f"- Machine: {machine}")
    lines.append(f"- Commit: {commit}")
    lines.append(f"- Runs: {runs} timed round(s), each program of a kernel once per round in turn, after one "
                 "checksum run under /usr/bin/time -v that is also the warm-up; times are medians in seconds")
    for p in peers:
        v = version(p, brandy)
        desc = brandy if p == "brandy" else LABELS[p]
        lines.append(f"- {desc}: {v}" if v else f"- {desc}")
    if bad:
        lines.append(f"- **CHECKSUMS DIFFER (no ratios): {' '.join(sorted(bad))}**")
    lines.append("")

    lines += ["## Median times (s)", ""]
    rows = []
    for k in kernels:
        row = [k]
        for p in progs:
            st = checks.get((k, p), ("-", "-", "-"))
            row.append(secs(med[k].get(p)) if st[0] == "ok" else f"**{st[0]} ({st[1]})**")
        rows.append(row)
    lines += [table(["kernel"] + [LABELS[p] for p in progs], rows), ""]

    def ratio_rows(me, versus_linux):
        rows, met_lua, met_basic, met_win, n = [], 0, 0, 0, 0
        for k in kernels:
            m = med[k]
            t = m.get(me)
            if k in bad or t is None:
                rows.append([k] + ["excluded"] * (len(peers) + (1 if basic else 0) + (1 if versus_linux else 0)))
                continue
            n += 1
            row = [k]
            if versus_linux:
                row.append(ratio(t, m.get("orvelin")))
                if m.get("orvelin") and t / m["orvelin"] <= 1.3:
                    met_win += 1
            for p in peers:
                row.append(ratio(t, m.get(p)))
            if basic:
                fastest = min((m[p] for p in basic if p in m), default=None)
                row.append(ratio(t, fastest))
                if fastest and t / fastest <= 0.5:
                    met_basic += 1
            if m.get("lua") and t / m["lua"] <= 1.0:
                met_lua += 1
            rows.append(row)
        head = ["kernel"] + (["/ orvelin (Linux)"] if versus_linux else [])
        head += ["/ " + LABELS[p] for p in peers] + (["/ fastest BASIC"] if basic else [])
        notes = []
        if "lua" in peers:
            notes.append(f"at most Lua's time (<= 1.0) on {met_lua} of {n}")
        if basic:
            notes.append(f"at most half the fastest BASIC's (<= 0.5) on {met_basic} of {n}")
        if versus_linux:
            notes.append(f"within 1.3x of the Linux build on {met_win} of {n}")
        return table(head, rows), "Targets met: " + "; ".join(notes) + "."

    lines += ["## orvelin (Linux build): its median divided by each peer's, same run", ""]
    t, note = ratio_rows("orvelin", False)
    lines += [t, "", note, ""]
    if "orvelin.exe" in progs:
        lines += ["## orvelin.exe (win64 build under wine): its median divided by each one's, same run", ""]
        t, note = ratio_rows("orvelin.exe", True)
        lines += [t, "", note, ""]

    sm = medians(os.path.join(out, "startup.json"))
    lines += ["## Start-up: an empty program (`orvelin -e \"\"`, `lua5.4 -e \"\"`, ...)", ""]
    rows = []
    for p in progs:
        rows.append([LABELS[p], "-" if p not in sm else f"{sm[p] * 1000:.1f}",
                     ratio(sm.get(p), sm.get("lua"))])
    lines += [table(["program", "median (ms)", "/ lua5.4 -e \"\""], rows), ""]
    if "orvelin" in sm and "lua" in sm:
        lines += [f"Target: orvelin within 2x of `lua5.4 -e \"\"`: {sm['orvelin'] / sm['lua']:.2f}x.", ""]

    lines += ["## Peak memory (MiB, maximum resident set of the checksum run)", ""]
    rows = []
    for k in kernels:
        row = [k]
        for p in progs:
            mem = checks.get((k, p), ("-", "-", "-"))[2]
            row.append(f"{int(mem) / 1024:.1f}" if mem.isdigit() else "-")
        rows.append(row)
    lines += [table(["kernel"] + [LABELS[p] for p in progs], rows), ""]
    if "orvelin.exe" in progs:
        lines += ["The wine figures include wine's own loader and DLLs.", ""]
    print("\n".join(lines))


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "time":
        cmd_time(sys.argv[2:])
    elif len(sys.argv) == 10 and sys.argv[1] == "report":
        cmd_report(sys.argv[2:])
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
