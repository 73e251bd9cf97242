# fuzz/mutate_golden.py - writes mutated copies of the golden programs, as a
# seed corpus for fuzz_program and fuzz_front: lines dropped, doubled, swapped
# or cut short, block words inserted, words replaced by other words of the
# suite, runs of lines spliced in from other programs.
#   python3 fuzz/mutate_golden.py OUT_DIR [seed [count]]
import glob, os, random, re, sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 10)
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
files = [f for f in glob.glob(os.path.join(root, 'tests/golden/**/*.bas'), recursive=True) if os.path.getsize(f) < 65536]
srcs = [open(f, 'rb').read().decode('utf-8', 'replace').split('\n') for f in files]
toks = set()
for s in srcs:
    for l in s:
        toks.update(re.findall(r'[A-Za-z_][A-Za-z0-9_]*\$?|\d+(?:\.\d+)?|"[^"]*"|<=|>=|<>|[-+*/^=<>(),;:#&\\.]', l))
toks = sorted(toks)
blocks = ['END IF', 'NEXT', 'LOOP', 'END SUB', 'END FUNCTION', 'END SELECT', 'END TRY', 'CATCH', 'ELSE',
          'END TYPE', 'EXIT FOR', 'EXIT DO', 'EXIT SUB', 'EXIT FUNCTION', 'RETURN', 'CASE ELSE', 'DO', 'FOR i = 1 TO 3',
          'IF x THEN', 'TRY', 'SUB q(a, b$)', 'FUNCTION f(n)', 'SELECT CASE a', 'CASE 1 TO 3', 'REDIM a(10000)',
          'DIM a(3, 3)', 'LOCAL i', 'CALL q(1, "x")', 'PRINT f(f(f(1)))', 'ERROR "e", 3', 'STOP 3', 'RESTORE', 'READ a, b$']
def mutate(lines):
    lines = list(lines)
    for _ in range(random.randint(1, 6)):
        if not lines: lines = ['']
        op = random.randrange(9)
        i = random.randrange(len(lines))
        if op == 0: del lines[i]
        elif op == 1: lines.insert(i, lines[random.randrange(len(lines))])
        elif op == 2:
            j = random.randrange(len(lines)); lines[i], lines[j] = lines[j], lines[i]
        elif op == 3: lines.insert(i, random.choice(blocks))
        elif op in (4, 5):
            parts = re.split(r'(\s+|[(),;:=+\-*/^<>])', lines[i])
            k = [n for n, p in enumerate(parts) if p.strip()]
            if k: parts[random.choice(k)] = random.choice(toks)
            lines[i] = ''.join(parts)
        elif op == 6:
            o = random.choice(srcs); j = random.randrange(len(o)); lines[i:i] = o[j:j + random.randint(1, 20)]
        elif op == 7: lines = lines[:i]
        else:
            s = lines[i]
            if s:
                p = random.randrange(len(s)); lines[i] = s[:p] + s[p + 1:]
    return lines
n = int(sys.argv[3]) if len(sys.argv) > 3 else 4000
for k in range(n):
    s = random.choice(srcs)
    open(os.path.join(out, 'm%05d.bas' % k), 'w').write('\n'.join(mutate(s)))
