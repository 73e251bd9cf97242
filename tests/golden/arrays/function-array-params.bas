' FUNCTIONs with array parameters whose bodies are compiled: the array is
' the caller's, read and changed where it is, handed on to other FUNCTIONs,
' and every error is the one the call would raise without compiling.
DIM g(20), h(3, 3), t$(2)
TYPE Pt
  x, y
END TYPE
FOR i = 0 TO 20: g(i) = i * i: NEXT i
FUNCTION at(a(), i)
  IF i < 0 THEN RETURN -1
  RETURN a(i)
END FUNCTION
FUNCTION total(a(), n)
  IF n < 0 THEN RETURN 0
  RETURN a(n) + total(a, n - 1)
END FUNCTION
FUNCTION bump(a(), i, k)
  a(i) = a(i) + k
  RETURN a(i)
END FUNCTION
FUNCTION via(a(), i)
  RETURN at(a, i) * 2
END FUNCTION
FUNCTION shifted(p AS Pt, a(), k)
  RETURN a(p.x + k) + p.y
END FUNCTION
DIM p AS Pt
p.x = 2: p.y = 100
s = 0
FOR i = -1 TO 20
  s = s + at(g, i) + via(g, i)
NEXT i
PRINT s; total(g, 20); total(g, 3)
' expect:  8607  2870  14
FOR k = 1 TO 3
  PRINT bump(g, 5, k); shifted(p, g, k);
NEXT k
PRINT
' expect:  26  109  28  116  31  131
PRINT g(5)
' expect:  31
FOR i = 18 TO 22
  TRY
    PRINT at(g, i);
  CATCH
    PRINT ERR$; " at"; ERRLINE
  END TRY
NEXT i
' expect:  324  361  400 Index 21 out of range for array A (0 TO 20) at 11
' expect: Index 22 out of range for array A (0 TO 20) at 11
' A store, then an error in the same call: the store stays, as it would.
FOR i = 19 TO 21
  TRY
    PRINT bump(g, i, 1) + at(g, i + 1);
  CATCH
    PRINT ERR$; " at"; ERRLINE; g(20)
    EXIT FOR
  END TRY
NEXT i
' expect:  762 Index 21 out of range for array A (0 TO 20) at 11  401
' An array that grows between calls is read where it is.
FOR r = 1 TO 2
  REDIM PRESERVE g(25)
  g(25) = r
  PRINT at(g, 25);
NEXT r
PRINT
' expect:  1  2
' Arguments that are not numeric arrays of one dimension.
FOR r = 1 TO 3
  TRY
    IF r = 1 THEN PRINT at(h, 1)
    IF r = 2 THEN PRINT at(t$, 1)
    IF r = 3 THEN PRINT at(s, 1)
  CATCH
    PRINT ERR$
  END TRY
NEXT r
' expect: Too few indices for array A
' expect: Array type mismatch in argument 1 for AT
' expect: Argument 1 for AT must be an array
