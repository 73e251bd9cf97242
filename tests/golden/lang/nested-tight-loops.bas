' Loops nested in loops whose other statements are compiled: the inner
' loops run as written, and what they do to the outer loop's variable, an
' EXIT from inside them and the line of an error are as without nesting.
n = 5
DIM perm(n), perm1(n), cnt(n)
FOR i = 0 TO n - 1: perm1(i) = i: NEXT i
maxflips = 0: checksum = 0: permcount = 0: r = n
DO
  DO WHILE r <> 1
    cnt(r - 1) = r: r = r - 1
  LOOP
  FOR i = 0 TO n - 1: perm(i) = perm1(i): NEXT i
  flips = 0
  k = perm(0)
  DO WHILE k <> 0
    i = 0: j = k
    DO WHILE i < j
      t = perm(i): perm(i) = perm(j): perm(j) = t
      i = i + 1: j = j - 1
    LOOP
    flips = flips + 1
    k = perm(0)
  LOOP
  IF flips > maxflips THEN maxflips = flips
  IF permcount MOD 2 = 0 THEN checksum = checksum + flips ELSE checksum = checksum - flips
  permcount = permcount + 1
  done = 1
  DO WHILE r <> n
    p0 = perm1(0)
    FOR i = 0 TO r - 1: perm1(i) = perm1(i + 1): NEXT i
    perm1(r) = p0
    cnt(r) = cnt(r) - 1
    IF cnt(r) > 0 THEN done = 0: EXIT DO
    r = r + 1
  LOOP
  IF done THEN EXIT DO
LOOP
PRINT checksum; maxflips; permcount   ' expect:  11  7  120
' The inner loop takes the outer one's variable: the outer one goes on from
' where the inner one left it.
s = 0
FOR i = 1 TO 10
  s = s + i
  FOR i = i TO i + 2
    s = s + 1
  NEXT i
NEXT i
PRINT s; i                              ' expect:  24  13
' EXIT FOR from a DO inside the FOR leaves the FOR.
c = 0
FOR i = 1 TO 100
  c = c + 1
  DO WHILE c > 3
    EXIT FOR
  LOOP
NEXT i
PRINT c; i                              ' expect:  4  4
' An error in a nested loop, and one after it.
DIM a(4)
TRY
  FOR i = 1 TO 3
    x = i
    FOR j = 1 TO 3
      a(i * j) = j
    NEXT j
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i; j             ' expect: Index 6 out of range for array A (0 TO 4) 64  2  3
END TRY
TRY
  FOR i = 1 TO 3
    FOR j = 1 TO 2
      x = x + j
    NEXT j
    x = x / (2 - i)
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i; x             ' expect: Division by zero 75  2  8
END TRY
