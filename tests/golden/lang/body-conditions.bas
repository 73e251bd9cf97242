' Conditions in compiled FUNCTION and SUB bodies: AND chains test their
' operands in order and look at one only when those before it hold; an
' element or expression compared with a literal or a parameter.
DIM a(5)
FOR i = 1 TO 5: a(i) = i * 2: NEXT i
FUNCTION pick(x, y)
  LOCAL n
  IF x <> 0 AND 10 / x > 2 THEN n = n + 1
  IF x > 0 AND x <= 5 AND a(x) > y THEN n = n + 10 ELSE n = n + 20
  IF (x > 1 AND y > 1) AND (x < 4 OR y < 0) THEN n = n + 100
  IF x + 1 = y AND a(1) <= y THEN n = n + 1000
  IF a(2) >= x * 2 AND (y AND x) THEN n = n + 10000
  pick = n
END FUNCTION
FOR x = -1 TO 6
  PRINT pick(x, 3); pick(x, x + 1); pick(x, -1)
NEXT x
' expect:  10020  20  10020
' expect:  20  20  20
' expect:  10021  11021  10011
' expect:  11111  11111  10011
' expect:  111  1111  11
' expect:  11  1011  11
' expect:  10  1010  10
' expect:  20  1020  20
cnt = 0
SUB walk(r)
  LOCAL c
  FOR c = 1 TO 5
    IF a(c) > r AND a(c) < r + 5 AND c <> r THEN cnt = cnt + c
  NEXT c
END SUB
FOR r = 0 TO 9: walk(r): NEXT r
PRINT cnt   ' expect:  48
FUNCTION bad(x)
  IF x > 0 AND a(x) > 0 THEN bad = 1
END FUNCTION
TRY
  FOR x = -3 TO 9
    PRINT bad(x);
  NEXT x
CATCH
  PRINT ERR$; " at"; ERRLINE; x
END TRY
' expect:  0  0  0  0  1  1  1  1  1 Index 6 out of range for array A (0 TO 5) at 36  6
