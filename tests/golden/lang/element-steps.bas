' Element reads and stores at a variable index (or one plus a literal), and
' swaps through a variable, run in a loop's steps as their compiled forms do:
' every kind of index and value, and the errors of a bad one at their lines.
DIM a(40), b(40), e(40), g(41)
FOR i = 1 TO 40: a(i) = i * i: NEXT i
i = 1: j = 40
DO WHILE i < j
  t = a(i): a(i) = a(j): a(j) = t
  i = i + 1: j = j - 1
LOOP
FOR i = 1 TO 40
  b(i) = a(i)
  k = i / 4
  b(i) = b(i) + a(k)
NEXT i
sa = 0: sb = 0
FOR i = 1 TO 40: sa = sa + a(i) * i: sb = sb + b(i) * i: NEXT i
PRINT a(1); a(40); b(1); b(2); b(40); sa; sb
' expect:  1600  1  1600  3121  962  235340  1193129
FOR i = 0 TO 40
  a(i) = 7
  b(i) = i - 30
  IF b(i) > 3 THEN a(i) = b(i)
NEXT i
FOR i = 30 TO 40: PRINT a(i);: NEXT i
PRINT   ' expect:  7  7  7  7  4  5  6  7  8  9  10
TYPE P
  x
END TYPE
DIM r AS P
DIM bad(6)
bad(1) = 41: bad(2) = -1: bad(3) = 1E300: bad(4) = 0.5: bad(5) = 40.5
FOR c = 1 TO 6
  kv = bad(c)
  IF c = 6 THEN kv = r
  TRY
    FOR i = 1 TO 60
      k = i MOD 40 + 1
      IF i = 50 THEN k = kv
      IF c MOD 2 = 0 THEN t = a(k) ELSE a(k) = t
      b(k MOD 41) = a(k)
    NEXT i
    PRINT "ran"; k
  CATCH
    PRINT ERR$; " at"; ERRLINE; i
  END TRY
NEXT c
' expect: Index 41 out of range for array A (0 TO 40) at 40  50
' expect: Index -1 out of range for array A (0 TO 40) at 40  50
' expect: Index 9223372036854775807 out of range for array A (0 TO 40) at 40  50
' expect: ran 21
' expect: Index 41 out of range for array A (0 TO 40) at 40  50
' expect: Expected a number, found a structure (use a field, e.g. a.x) at 40  50
FOR i = 0 TO 40: e(i) = i: NEXT i
FOR i = 1 TO 39
  IF e(i) > e(i + 1) - 2 THEN
    t = e(i + 1)
    e(i + 1) = e(i - 1)
    e(i - 1) = t
  END IF
  g(i + 1) = e(i - 1)
  g(i - 1) = 3
  g(i + 2) = g(i + 1)
  s = s + e(i + 1) - g(i)
  s = s - e(i - 1)
  s = s + e(i)
NEXT i
FOR i = 0 TO 40 STEP 5: PRINT e(i); g(i);: NEXT i
PRINT s
' expect:  2  3  5  3  12  3  15  3  22  3  25  3  32  3  35  3  0  40 -723
FOR m = 1 TO 3
  TRY
    FOR i = 1 TO 60
      q = i MOD 30 + 1
      IF i = 50 THEN q = 42
      IF m = 1 THEN e(q + 1) = 5
      IF m = 2 THEN s = s - e(q + 1)
      IF m = 3 THEN t = e(q - 1)
    NEXT i
  CATCH
    PRINT ERR$; " at"; ERRLINE; i
  END TRY
NEXT m
' expect: Index 43 out of range for array E (0 TO 40) at 76  50
' expect: Index 43 out of range for array E (0 TO 40) at 77  50
' expect: Index 41 out of range for array E (0 TO 40) at 78  50
DIM p(30), u(30)
FOR i = 1 TO 30: p(i) = i: u(i) = -i: NEXT i
FOR n = 1 TO 60
  i = n MOD 30 + 1: j = (n * 7) MOD 30 + 1
  t = p(i): p(i) = p(j): p(j) = t
  t = p(j + 0): p(j) = u(31 - i): u(31 - i) = t
  t = u(i): u(i) = u(i): u(i) = t
NEXT n
sp = 0: su = 0
FOR i = 1 TO 30: sp = sp + i * p(i): su = su + i * u(i): NEXT i
PRINT sp; su; t   ' expect:  6198 -4754 -19
DIM h(30)
FOR i = 1 TO 30: h(i) = 31 - i: NEXT i
FOR n = 1 TO 40
  i = n MOD 30 + 1
  t = i
  t = h(t): h(t) = h(i): h(i) = t
NEXT n
PRINT h(1); h(2); h(30); t   ' expect:  1  29  1  20
TRY
  FOR n = 1 TO 60
    i = n MOD 30 + 1: j = 31 - i
    j = j + i * (n \ 45) * (45 \ n)
    t = p(i): p(i) = p(j): p(j) = t
  NEXT n
CATCH
  PRINT ERR$; " at"; ERRLINE; n; t; p(i)
END TRY
' expect: Index 31 out of range for array P (0 TO 30) at 110  45  15  15
