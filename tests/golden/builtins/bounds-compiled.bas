' UBOUND, LBOUND and SIZE of an array named alone, in compiled loops and
' bodies: arrays that grow and shrink inside the loop, REDIM between
' passes, text arrays, array parameters and main-program arrays in bodies,
' and two dimensions, where a bound needs its dimension.
DIM a(5), t$(3)
i = 0: s = 0
DO WHILE i < UBOUND(a)
  i = i + 1
  s = s + i * SIZE(a) + LBOUND(a)
  IF i = 3 THEN APPEND(a, 7)
  IF i = 6 THEN REDIM a(2 TO 9)
LOOP
PRINT i; s; LBOUND(a); UBOUND(a); SIZE(a)
' expect:  9  339  2  9  8 
DIM l(0)
n = 0
DO WHILE SIZE(l) > 0
  REMOVE(l, UBOUND(l))
  n = n + 1
LOOP
PRINT n; SIZE(l); UBOUND(l); LBOUND(l)
' expect:  1  0 -1  0 
FOR k = 1 TO 4: APPEND(t$, "x"): NEXT k
c = 0
FOR k = LBOUND(t$) TO UBOUND(t$)
  c = c + LEN(t$(k)) + SIZE(t$)
NEXT k
PRINT c
' expect:  68 
FUNCTION total(v())
  LOCAL k, s
  FOR k = LBOUND(v) TO UBOUND(v)
    s = s + v(k) * SIZE(v)
  NEXT k
  RETURN s
END FUNCTION
DIM g(4)
FUNCTION top()
  RETURN UBOUND(g) * 100 + SIZE(g)
END FUNCTION
DIM w(3 TO 6)
FOR k = 3 TO 6: w(k) = k: NEXT k
s = 0
FOR r = 1 TO 5
  s = s + total(w) + top()
  IF r = 3 THEN REDIM g(10)
NEXT r
PRINT s
' expect:  3597 
DIM m(3, 4)
PRINT SIZE(m); SIZE(m, 2); UBOUND(m, 1)
' expect:  20  5  3 
TRY
  FOR r = 1 TO 3
    IF r = 2 THEN s = UBOUND(m) ELSE s = UBOUND(w)
  NEXT r
CATCH
  PRINT ERR$; " at"; ERRLINE; s
' expect: UBOUND: give the dimension for a 2-dimensional array, e.g. UBOUND(t, 1) at 55  6 
END TRY
SUB grow(v())
  LOCAL k
  k = 0
  DO WHILE SIZE(v) < 12
    APPEND(v, k)
    k = k + 1
  LOOP
END SUB
DIM e(0)
grow(e)
PRINT SIZE(e); UBOUND(e); e(11)
' expect:  12  11  10 
