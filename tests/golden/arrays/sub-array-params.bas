' SUBs over array parameters whose bodies are compiled: a recursive sort
' handing its array on, changes to many elements in one call (and an error
' after them, which leaves them changed), a main-program array and a
' parameter given the same array, and an index out of range.
n = 3000
DIM a(n)
x = 1
FOR i = 1 TO n
  x = (x * 1103515245 + 12345) MOD 2147483648
  a(i) = x MOD 1000
NEXT i
SUB qs(v(), lo, hi)
  LOCAL i, j, p, t
  IF lo >= hi THEN EXIT SUB
  p = v((lo + hi) \ 2)
  i = lo: j = hi
  DO WHILE i <= j
    DO WHILE v(i) < p: i = i + 1: LOOP
    DO WHILE v(j) > p: j = j - 1: LOOP
    IF i <= j THEN
      t = v(i): v(i) = v(j): v(j) = t
      i = i + 1: j = j - 1
    END IF
  LOOP
  qs(v, lo, j)
  qs(v, i, hi)
END SUB
FOR r = 1 TO 3
  qs(a, 1, n)
NEXT r
ok = 1
FOR i = 2 TO n
  IF a(i - 1) > a(i) THEN ok = 0
NEXT i
PRINT ok; a(1); a(n \ 2); a(n)
' expect:  1  0  488  993
' Many elements and a variable changed, then an error: what was changed stays.
' (A SUB with a loop runs compiled when it calls itself: these do, never
' reaching the call.)
DIM b(500)
SUB addall(v(), k, d)
  LOCAL i
  IF d < -1000 THEN addall(v, k, 0)
  FOR i = 0 TO 500
    v(i) = v(i) + k
    a(i MOD 7) = a(i MOD 7) + 1
  NEXT i
  k = k + 1
  v(0) = 1 / d
END SUB
kk = 1
FOR r = 1 TO 5: addall(b, kk, 2): NEXT r
PRINT b(0); b(250); b(500); kk; a(0); a(6)
' expect:  0.5  15  15  6  360  355
TRY
  addall(b, kk, 0)
CATCH
  PRINT ERR$; b(0); b(250); b(500); kk; a(0); a(6)
END TRY
' expect: Division by zero 6.5  21  21  7  432  426
' The array given as a parameter is also changed by name.
SUB both(v())
  LOCAL i
  IF v(0) < -1000 THEN both(v)
  FOR i = 1 TO 3
    v(i) = v(i) * 10
    b(i) = b(i) + 1
  NEXT i
END SUB
b(1) = 1: b(2) = 2: b(3) = 3
both(b)
PRINT b(1); b(2); b(3)
' expect:  11  21  31
' An index past the end after some elements changed.
SUB upto(v(), m)
  LOCAL i
  IF m < 0 THEN upto(v, -m)
  FOR i = 1 TO m
    v(i) = i
  NEXT i
END SUB
DIM c(10)
TRY
  upto(c, 12)
CATCH
  PRINT ERR$; c(1); c(10)
END TRY
' expect: Index 11 out of range for array V (0 TO 10) 1  10
TRY
  upto(x, 3)
CATCH
  PRINT ERR$
END TRY
' expect: Argument 1 for UPTO must be an array
' A literal stored into elements, then an index past the end.
SUB mark(v(), m)
  LOCAL i
  IF m < 0 THEN mark(v, -m)
  FOR i = 1 TO m
    v(i) = 7
  NEXT i
END SUB
c(1) = 0: c(10) = 0
TRY
  FOR m = 9 TO 11
    mark(c, m)
    c(1) = c(1) + m
  NEXT m
CATCH
  PRINT ERR$; c(1); c(9); c(10); m
END TRY
' expect: Index 11 out of range for array V (0 TO 10) 7  7  7  11
