' Comparisons in loop tests and IFs are made in the loop's steps, and in
' the steps of compiled FUNCTION bodies: each operator, against a literal
' and a variable, with equal values, -0 and fractions, in every kind of
' test; an operand that is not a number raises.
DIM hits(6)
FOR i = 1 TO 9
  x = (i - 5) / 2: y = 0.5
  IF i = 5 THEN x = 0 * -1
  IF x = 0.5 THEN hits(1) = hits(1) + 1
  IF x <> y THEN hits(2) = hits(2) + 1
  IF x < 0 THEN hits(3) = hits(3) + 1
  IF x > y THEN hits(4) = hits(4) + 1
  IF x <= 0 THEN hits(5) = hits(5) + 1
  IF x >= y THEN hits(6) = hits(6) + 1
NEXT i
FOR k = 1 TO 6: PRINT hits(k);: NEXT k
PRINT   ' expect:  1  8  4  3  5  4
t = 0
FOR i = 1 TO 12
  x = i
  DO WHILE x > 1.5
    x = x / 2
    t = t + 1
  LOOP
  DO UNTIL x >= i
    x = x + 1
    t = t + 10
  LOOP
  n = 0
  DO WHILE n <> i
    n = n + 1
  LOOP
  DO UNTIL n = 0
    n = n - 3
    IF n < 0 THEN n = 0
  LOOP
  m = i
  DO
    m = m - 1
  LOOP WHILE m >= 0
  DO
    m = m + 2
  LOOP UNTIL m > i
  t = t + m
NEXT i
PRINT t   ' expect:  792
i = 0
DO WHILE i < 5
  i = i + 1
  j = 0
  DO WHILE j <= i
    j = j + 1
  LOOP
LOOP
PRINT i; j   ' expect:  5  6
TYPE P
  x
END TYPE
DIM r AS P
FOR i = 1 TO 3
  x = 5
  TRY
    DO WHILE x > 2
      x = x - 1
      IF i = 3 AND x = 3 THEN x = r
    LOOP
    PRINT "done"; i; x;
  CATCH
    PRINT ERR$; " at"; ERRLINE
  END TRY
NEXT i
' expect: done 1  2 done 2  2 A whole structure cannot be used in an expression - use its fields, e.g. a.x at 65
s = 0
TRY
  FOR i = 1 TO 40
    z = 5
    DO WHILE z > 2
      z = z - 1
      IF i = 30 AND z = 3 THEN z = r
      s = s + 1
    LOOP
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; i; s
END TRY
' expect: A whole structure cannot be used in an expression - use its fields, e.g. a.x at 80  30  89
s = 0
TRY
  FOR i = 1 TO 40
    w = 5
    DO WHILE 60 \ (w - i + 25) > 2
      w = w - 1
      s = s + 1
    LOOP
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; i; w; s
END TRY
' expect: Division by zero at 93  10 -15  20
FUNCTION tally(x, y)
  LOCAL n, m
  IF x = y THEN n = n + 1
  IF x <> 0.5 THEN n = n + 2
  IF x < y THEN n = n + 4
  IF x > 0 THEN n = n + 8
  IF x <= y THEN n = n + 16
  IF x >= -0.5 THEN n = n + 32
  m = x
  DO WHILE m < 3
    m = m + 1
    n = n + 100
  LOOP
  DO UNTIL m <= y
    m = m - 1
    n = n + 1000
  LOOP
  tally = n
END FUNCTION
FOR i = -2 TO 2
  PRINT tally(i / 2, 0.5); tally(i / 2, i / 2); tally(i / 2, -1)
NEXT i
' expect:  3422  4419  4419
' expect:  3454  4451  5434
' expect:  3354  3351  4334
' expect:  3357  3357  5340
' expect:  3242  2259  4242
