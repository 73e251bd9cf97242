#!/usr/bin/env python3
"""tests/run_golden.py - runs the golden programs and command-line cases against one binary.

Usage:
  tests/run_golden.py [options] BINARY [TEST ...]

BINARY is build/orvelin, build-asan/orvelin or build-win/orvelin.exe; an .exe
runs under wine through scripts/winrun (the project's private prefix). TEST is
a .bas or .case file or a folder of them; the default is tests/golden and
tests/cli. The format of both kinds is described in tests/README.md.

Every test runs in its own empty scratch folder (under the binary's build
folder) that holds a link "tests" to the tree's tests/ folder, and the program
is given as its path from the tree's root ("tests/golden/core/print.bas"): the
names in messages are the ones a developer sees when running the same program
by hand from the root, and files a program writes never land in the tree.

Exit status 0 when every test passed, 1 otherwise. The last line is
"LABEL: N passed, N failed, N skipped"; --summary FILE also writes
"passed failed skipped" as three numbers for scripts.
"""
import argparse
import concurrent.futures
import difflib
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import threading
import time

LIVE = set()          # process groups of the running tests, killed on an interrupt
LIVE_LOCK = threading.Lock()

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINRUN = os.path.join(REPO, "scripts", "winrun")

MARKER = re.compile(
    r"^'\s*(expect error|expect exit|expect stderr|expect|stdin|args|flags|needs|skip|timeout|helper)\s*:(.*)$")


class Fail(Exception):
    """A test's own file is malformed."""


def strip_blanks(line):
    return line.rstrip(" \t")


def comment_of(line):
    """The text from the first ' outside a string literal, or None."""
    quoted = False
    for i, ch in enumerate(line):
        if ch == '"':
            quoted = not quoted   # "" inside a literal toggles twice: still right
        elif ch == "'" and not quoted:
            return line[i:]
    return None


def one_space(text):
    return text[1:] if text.startswith(" ") else text


class Test:
    def __init__(self, path):
        self.path = path                          # absolute
        self.rel = os.path.relpath(path, REPO)    # as passed to the binary
        self.args = []
        self.flags = []
        self.stdin = b""
        self.stdout = b""                         # .case: exact bytes
        self.stderr = b""
        self.out_lines = []                       # .bas: expected lines
        self.err_lines = []
        self.exit = 0
        self.needs = None
        self.skip = None
        self.helper = False
        self.timeout = None
        self.env = {}
        self.files = []                           # (name, bytes, text mode)
        self.creates = []                         # (name, bytes)
        self.absent = []


def parse_bas(path):
    t = Test(path)
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8", errors="replace").split("\n")
    stdin_lines = []
    error_at = None
    exit_given = None
    for no, raw in enumerate(lines, 1):
        comment = comment_of(raw.rstrip("\r"))
        if comment is None:
            continue
        m = MARKER.match(comment)
        if not m:
            continue
        key, value = m.group(1), m.group(2)
        if key == "expect":
            if error_at:
                raise Fail("line %d: an expect after the expect error of line %d can never be reached"
                           % (no, error_at))
            t.out_lines.append(strip_blanks(one_space(value)))
        elif key == "expect error":
            if error_at:
                raise Fail("line %d: a second expect error (the run ends at line %d)" % (no, error_at))
            error_at = no
            t.error_line = "%s, line %d: %s" % (t.rel, no, strip_blanks(one_space(value)))
        elif key == "expect stderr":
            t.err_lines.append(strip_blanks(one_space(value)))
        elif key == "expect exit":
            try:
                exit_given = int(value.strip())
            except ValueError:
                raise Fail("line %d: expect exit needs a whole number" % no)
        elif key == "stdin":
            stdin_lines.append(one_space(value).rstrip("\r"))
        elif key == "args":
            t.args += shlex.split(value)
        elif key == "flags":
            t.flags += shlex.split(value)
        elif key == "needs":
            t.needs = value.strip()
        elif key == "skip":
            t.skip = value.strip() or "skipped"
        elif key == "timeout":
            t.timeout = float(value.strip())
        elif key == "helper":
            t.helper = True
    if error_at and exit_given is not None:
        raise Fail("expect error already means exit status 10; drop the expect exit")
    if error_at:
        t.err_lines.append(t.error_line)
        t.exit = 10
    elif exit_given is not None:
        t.exit = exit_given
    if stdin_lines:
        t.stdin = ("\n".join(stdin_lines) + "\n").encode()
    return t


SECTION = re.compile(r"^--- (stdin|stdout|stderr|file|create)(?: +(.*))?$")


def parse_case(path):
    t = Test(path)
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    i = 0
    args_given = False
    while i < len(lines) and not SECTION.match(lines[i]):
        line = lines[i]
        i += 1
        if not line.strip() or line.startswith("#"):
            continue
        key, sep, value = line.partition(":")
        if not sep:
            raise Fail("line %d: expected 'key: value', a comment or a '--- section'" % i)
        key, value = key.strip(), value.strip()
        try:
            if key == "args":
                t.args = json.loads(value)
                args_given = True
                if not isinstance(t.args, list) or not all(isinstance(a, str) for a in t.args):
                    raise Fail("line %d: args must be a JSON list of strings" % i)
            elif key == "exit":
                t.exit = int(value)
            elif key == "needs":
                t.needs = value
            elif key == "skip":
                t.skip = value or "skipped"
            elif key == "timeout":
                t.timeout = float(value)
            elif key == "env":
                t.env = json.loads(value)
            elif key == "absent":
                t.absent = json.loads(value)
            else:
                raise Fail("line %d: unknown key '%s'" % (i, key))
        except (ValueError, json.JSONDecodeError) as e:
            raise Fail("line %d: %s" % (i, e))
    if not args_given:
        raise Fail("no 'args:' line")
    while i < len(lines):
        m = SECTION.match(lines[i])
        if not m:
            raise Fail("line %d: expected a '--- section' line" % (i + 1))
        kind, opts = m.group(1), (m.group(2) or "").split()
        i += 1
        body = []
        while i < len(lines) and not SECTION.match(lines[i]):
            body.append(lines[i])
            i += 1
        data = "".join(b + "\n" for b in body)
        if "noeol" in opts:
            opts.remove("noeol")
            data = data[:-1] if data.endswith("\n") else data
        raw = data.encode("utf-8")
        if kind in ("file", "create"):
            if not opts:
                raise Fail("'--- %s' needs a file name" % kind)
            name = opts.pop(0)
            if kind == "file":
                text_mode = "text" in opts
                t.files.append((name, raw, text_mode))
            else:
                t.creates.append((name, raw))
        else:
            setattr(t, kind, raw)
    return t


def subst(value, scratch):
    return value.replace("{tmp}", scratch).replace("{repo}", REPO)


class Runner:
    def __init__(self, binary, platform, label, timeout, keep):
        self.binary = os.path.abspath(binary)
        self.wine = binary.endswith(".exe")
        self.platform = platform
        self.label = label
        self.timeout = timeout
        self.keep = keep
        self.scratch_root = os.path.join(os.path.dirname(self.binary), "test-tmp")

    def command(self, argv):
        if self.wine:
            return [WINRUN, self.binary] + argv
        return [self.binary] + argv

    def scratch_for(self, test):
        d = os.path.join(self.scratch_root, test.rel.replace(os.sep, "_"))
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
        os.symlink(os.path.join(REPO, "tests"), os.path.join(d, "tests"))
        return d

    def run(self, test):
        """Returns (status, message): status is 'pass', 'fail' or 'skip'."""
        if test.skip:
            return "skip", test.skip
        if test.needs and test.needs != self.platform:
            return "skip", "needs " + test.needs
        scratch = self.scratch_for(test)
        for name, data in test.creates:
            with open(os.path.join(scratch, subst(name, scratch)), "wb") as f:
                f.write(subst(data.decode(), scratch).encode())
        if test.path.endswith(".bas"):
            argv = test.flags + [test.rel] + test.args
        else:
            argv = [subst(a, scratch) for a in test.args]
        env = dict(os.environ)
        env.pop("ORV_PARSE_ONLY", None)
        env.pop("ORV_MQTT_DEBUG", None)
        env.update({k: subst(str(v), scratch) for k, v in test.env.items()})
        limit = test.timeout or self.timeout
        started = time.monotonic()
        for attempt in (1, 2):
            proc = subprocess.Popen(self.command(argv), cwd=scratch, env=env, stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
            with LIVE_LOCK:
                LIVE.add(proc.pid)
            try:
                out, err = proc.communicate(test.stdin, timeout=limit)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                out, err = proc.communicate()
                return "fail", "timed out after %gs\n%s" % (limit, show("stderr", err))
            finally:
                with LIVE_LOCK:
                    LIVE.discard(proc.pid)
            # Under a heavy load wine now and then fails to start a program:
            # status 1 without a byte of output, which orvelin never gives.
            # Such a run is made once more.
            if not (self.wine and proc.returncode == 1 and not out and not err and test.exit != 1):
                break
        took = time.monotonic() - started
        problems = self.compare(test, scratch, proc.returncode, out, err)
        if problems:
            return "fail", "\n".join(problems)
        if not self.keep:
            shutil.rmtree(scratch, ignore_errors=True)
        return "pass", "%.2fs" % took

    def compare(self, test, scratch, status, out, err):
        problems = []
        if status != test.exit:
            problems.append("exit status %d, expected %d" % (status, test.exit))
        if test.path.endswith(".bas"):
            for what, want, got in (("stdout", test.out_lines, out), ("stderr", test.err_lines, err)):
                lines = got_lines(got)
                if lines != want:
                    problems.append(line_diff(what, want, lines))
        else:
            for what, want, got in (("stdout", test.stdout, out), ("stderr", test.stderr, err)):
                want = subst(want.decode(), scratch).encode()
                if got != want:
                    problems.append(byte_diff(what, want, got))
            for name, data, text_mode in test.files:
                p = os.path.join(scratch, subst(name, scratch))
                if not os.path.exists(p):
                    problems.append("file %s was not created" % name)
                    continue
                with open(p, "rb") as f:
                    got = f.read()
                if text_mode:
                    got = got.replace(b"\r\n", b"\n")
                want = subst(data.decode(), scratch).encode()
                if got != want:
                    problems.append(byte_diff("file " + name, want, got))
            for name in test.absent:
                if os.path.lexists(os.path.join(scratch, subst(name, scratch))):
                    problems.append("file %s exists, expected it gone" % name)
        return problems


def got_lines(data):
    """Output as lines: one final newline dropped, trailing blanks ignored, CR kept (it is a fault)."""
    text = data.decode("utf-8", errors="backslashreplace")
    if text.endswith("\n"):
        text = text[:-1]
    if text == "":
        return []
    return [strip_blanks(line) for line in text.split("\n")]


def visible(line):
    return line.replace("\r", "\\r").replace("\t", "\\t")


def line_diff(what, want, got):
    diff = difflib.unified_diff([visible(x) for x in want], [visible(x) for x in got],
                                "expected " + what, "actual " + what, lineterm="", n=2)
    return "\n".join(diff)


def byte_diff(what, want, got):
    def split(b):
        return [repr(x)[2:-1] for x in b.splitlines(keepends=True)]
    diff = difflib.unified_diff(split(want), split(got), "expected " + what, "actual " + what,
                                lineterm="", n=2)
    return "\n".join(diff) or "%s differs" % what


def show(what, data):
    text = data.decode("utf-8", errors="backslashreplace").rstrip("\n")
    return "%s:\n%s" % (what, text) if text else "%s: (empty)" % what


class WineSession:
    """The wine settings of scripts/wine-env.sh, and a persistent wineserver when none runs.

    Under `make test` the test script already keeps one for the whole run; a
    runner started by hand starts its own and stops it at the end. Without a
    persistent server every test would pay a server start, and the services
    that wine starts with a server would hold the first test's pipes open."""

    def __init__(self, binary):
        script = ('source "%s/scripts/wine-env.sh" && wine_env "$1" && wine_prefix_ready && '
                  'echo "$ORV_WINE" && echo "$ORV_WINESERVER" && env -0' % REPO)
        out = subprocess.run(["bash", "-c", script, "bash", binary], check=True,
                             stdout=subprocess.PIPE).stdout
        wine, server, env = out.split(b"\n", 2)
        for item in env.split(b"\0"):
            if b"=" in item:
                k, v = item.split(b"=", 1)
                os.environ[k.decode()] = v.decode()
        self.wine, self.wineserver = wine.decode(), server.decode()
        self.server = subprocess.Popen([self.wineserver, "-p", "-f"], stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)
        if self.server.poll() is not None:
            self.server = None            # another one runs for the prefix: use it
            return
        subprocess.run([self.wine, "cmd.exe", "/c", "exit"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        if self.server is None:
            return
        subprocess.run([self.wineserver, "-k"], stderr=subprocess.DEVNULL)
        try:
            self.server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()


def collect(paths):
    found = []
    for p in paths:
        p = os.path.abspath(p)
        if os.path.isdir(p):
            for root, dirs, files in os.walk(p):
                dirs.sort()
                for name in sorted(files):
                    if name.endswith((".bas", ".case")):
                        found.append(os.path.join(root, name))
        elif os.path.exists(p):
            found.append(p)
        else:
            sys.exit("run_golden: no such test: %s" % p)
    return found


def kill_live():
    with LIVE_LOCK:
        for pid in LIVE:
            try:
                os.killpg(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def main():
    # An interrupt or termination ends the tests at once: each runs in its own
    # session, so the signal to our process group does not reach them.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    ap = argparse.ArgumentParser(description="Run golden programs and command-line cases.")
    ap.add_argument("binary")
    ap.add_argument("tests", nargs="*")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--timeout", type=float, default=30.0, help="seconds per test (default 30)")
    ap.add_argument("--platform", choices=("linux", "windows"),
                    help="what 'needs:' matches (default: windows for an .exe)")
    ap.add_argument("--label", help="name in the summary line (default: the binary)")
    ap.add_argument("--summary", help="write 'passed failed skipped' to this file")
    ap.add_argument("--keep", action="store_true", help="keep the scratch folders of passed tests")
    ap.add_argument("-v", "--verbose", action="store_true", help="list every test")
    opt = ap.parse_args()

    if not os.path.isfile(opt.binary):
        sys.exit("run_golden: %s does not exist - build it first" % opt.binary)
    platform = opt.platform or ("windows" if opt.binary.endswith(".exe") else "linux")
    label = opt.label or os.path.relpath(os.path.abspath(opt.binary), REPO)
    runner = Runner(opt.binary, platform, label, opt.timeout, opt.keep)
    shutil.rmtree(runner.scratch_root, ignore_errors=True)

    tests, results = [], []
    for path in collect(opt.tests or [os.path.join(REPO, "tests", "golden"),
                                      os.path.join(REPO, "tests", "cli")]):
        try:
            t = parse_case(path) if path.endswith(".case") else parse_bas(path)
        except Fail as e:
            results.append((os.path.relpath(path, REPO), "fail", "malformed test: %s" % e))
            continue
        if not t.helper:
            tests.append(t)

    session = WineSession(runner.binary) if runner.wine else None
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opt.jobs))
    try:
        futures = {pool.submit(runner.run, t): t for t in tests}
        for fut in concurrent.futures.as_completed(futures):
            t = futures[fut]
            try:
                status, msg = fut.result()
            except Exception as e:   # a runner fault must not hide the other results
                status, msg = "fail", "runner error: %r" % e
            results.append((t.rel, status, msg))
    except BaseException:
        pool.shutdown(wait=False, cancel_futures=True)
        kill_live()
        raise
    finally:
        pool.shutdown(wait=True)
        if session:
            session.close()

    results.sort()
    counts = {"pass": 0, "fail": 0, "skip": 0}
    for rel, status, msg in results:
        counts[status] += 1
        if status == "fail":
            print("FAIL %s [%s]\n%s\n" % (rel, label, msg))
        elif opt.verbose:
            print("%s %s (%s)" % ("ok  " if status == "pass" else "skip", rel, msg))
    if opt.summary:
        with open(opt.summary, "w") as f:
            f.write("%d %d %d\n" % (counts["pass"], counts["fail"], counts["skip"]))
    print("%s: %d passed, %d failed, %d skipped" % (label, counts["pass"], counts["fail"], counts["skip"]))
    return 1 if counts["fail"] else 0


if __name__ == "__main__":
    sys.exit(main())
