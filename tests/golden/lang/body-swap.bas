' SWAP of two elements in compiled SUB and FUNCTION bodies: the elements of
' an array parameter or of a main-program array trade their numbers, and
' anything else is done (or raised) as the statement would do it.
n = 500
DIM a(n), b(3)
x = 7
FOR i = 1 TO n
  x = (x * 75 + 74) MOD 65537
  a(i) = x MOD 1000
NEXT i
SUB qs(v(), lo, hi)
  LOCAL i, j, p
  IF lo >= hi THEN EXIT SUB
  p = v((lo + hi) \ 2)
  i = lo: j = hi
  DO WHILE i <= j
    DO WHILE v(i) < p: i = i + 1: LOOP
    DO WHILE v(j) > p: j = j - 1: LOOP
    IF i <= j THEN
      SWAP v(i), v(j)
      i = i + 1: j = j - 1
    END IF
  LOOP
  qs(v, lo, j)
  qs(v, i, hi)
END SUB
FOR r = 1 TO 2
  qs(a, 1, n)
NEXT r
ok = 1
FOR i = 2 TO n
  IF a(i - 1) > a(i) THEN ok = 0
NEXT i
PRINT ok; a(1); a(n \ 2); a(n)
' expect:  1  1  452  999
FUNCTION trade(i, j)
  SWAP b(i), a(j)
  SWAP b(i), b(i)
  RETURN b(i) - a(j)
END FUNCTION
b(1) = -5
FOR k = 1 TO 3
  PRINT trade(1, k);
NEXT k
PRINT b(1); a(1); a(2); a(3)
' expect:  6  1  1  3 -5  1  2
FOR k = 1 TO 4
  TRY
    PRINT trade(k, 1);
  CATCH
    PRINT ERR$; " at"; ERRLINE; b(3); a(1)
  END TRY
NEXT k
' expect: -8  3  0 Index 4 out of range for array B (0 TO 3) at 37  0  0
TYPE Pt
  x, y
END TYPE
DIM p(2) AS Pt
SUB flip(i, j)
  IF i < 0 THEN flip(i + 1, j)
  SWAP p(i), p(j)
END SUB
p(1).x = 1: p(2).x = 2
FOR k = 1 TO 3
  flip(1, 2)
  PRINT p(1).x; p(2).x;
NEXT k
PRINT
' expect:  2  1  1  2  2  1
' SWAP of two numbers of a compiled body's own: its parameters and LOCALs.
FUNCTION gcd(a, b)
  DO WHILE b <> 0
    IF a < b THEN SWAP a, b
    a = a - b
  LOOP
  RETURN a
END FUNCTION
FUNCTION order(a, b)
  LOCAL lo, hi
  lo = a: hi = b
  IF lo > hi THEN SWAP lo, hi
  SWAP lo, lo
  RETURN lo * 1000 + hi
END FUNCTION
s = 0
FOR i = 1 TO 30
  s = s + gcd(i * 6, 84) + order(i MOD 7, 3)
NEXT i
PRINT s; gcd(0, 5); order(-2.5, -7)
SUB both(x, y)
  LOCAL t, u
  t = x: u = y
  SWAP t, u
  x = t: y = u
END SUB
pp = 1: qq = 2
FOR i = 1 TO 3
  both(pp, qq)
  PRINT pp; qq;
NEXT i
PRINT
FUNCTION mixed(a(), x)
  SWAP a, x
  RETURN x
END FUNCTION
DIM w(2)
FOR i = 1 TO 2
  TRY
    PRINT mixed(w, i)
  CATCH
    PRINT ERR$; " at"; ERRLINE
  END TRY
NEXT i
' expect:  63600  5 -7002.5
' expect:  2  1  1  2  2  1
' expect: A is an array - give an index at 103
' expect: A is an array - give an index at 103
