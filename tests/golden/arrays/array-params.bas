' Array parameters in procedures called again and again: compiled loops over
' them, one handed on through recursion and REDIMmed at the bottom, and an
' array parameter used without an index.
SUB fill(v(), n, k)
  LOCAL i
  FOR i = 1 TO n
    v(i) = i * k
  NEXT i
END SUB
FUNCTION total(v(), n)
  LOCAL i, s
  FOR i = 1 TO n
    s = s + v(i)
  NEXT i
  total = s
END FUNCTION
DIM a(10), b(20)
s = 0
FOR r = 1 TO 50
  fill(a, 10, r)
  fill(b, 20, 2)
  s = s + total(a, 10) + total(b, 20)
NEXT r
PRINT s                                       ' expect:  91125
SUB grow(v(), depth)
  IF depth = 0 THEN
    REDIM v(UBOUND(v) + 5)
    EXIT SUB
  END IF
  v(1) = v(1) + depth
  grow(v, depth - 1)
  v(UBOUND(v)) = depth
END SUB
DIM c(3)
grow(c, 4)
PRINT UBOUND(c); c(1); c(UBOUND(c))          ' expect:  8  0  4
SUB show(x)
  PRINT x
END SUB
errs = 0: last$ = ""
SUB pass(v())
  TRY
    show(v)
  CATCH
    errs = errs + 1: last$ = ERR$
  END TRY
  TRY
    PRINT v + 1
  CATCH
    errs = errs + 1: last$ = ERR$
  END TRY
END SUB
pass(a)
pass(b)
PRINT errs; " "; last$                         ' expect:  4  V is an array - give an index
