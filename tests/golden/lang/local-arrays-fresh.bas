' LOCAL arrays of literal bounds, made afresh by every call: what one call
' leaves in them is never seen by the next, whatever it did to them (texts,
' a REDIM, a growing list, an error caught outside), and each activation of
' a recursion has its own.
FUNCTION digits(n)
  LOCAL d(10), i, s, w$(3)
  s = d(0) + d(5) + LEN(w$(1))   ' zeros and empty texts at the start of every call
  i = 0
  DO WHILE n > 0
    i = i + 1
    d(i) = n MOD 10
    n = n \ 10
  LOOP
  w$(1) = "used": w$(3) = STRING$(i, "x")
  FOR k = 1 TO i
    s = s + d(k) * k
  NEXT k
  RETURN s
END FUNCTION
t = 0
FOR j = 1 TO 2000
  t = t + digits(j * 37)
NEXT j
PRINT t   ' expect:  120892

SUB depth_marks(level)
  LOCAL a(1 TO 3)
  a(1) = level: a(2) = a(2) + 1
  IF level < 4 THEN depth_marks(level + 1)
  PRINT level; a(1); a(2); a(3);
END SUB
depth_marks(1)
PRINT   ' expect:  4  4  1  0  3  3  1  0  2  2  1  0  1  1  1  0
depth_marks(3)
PRINT   ' expect:  4  4  1  0  3  3  1  0

SUB reshape(k)
  LOCAL g(2, 3), h(4)
  PRINT UBOUND(g, 1); UBOUND(g, 2); g(2, 3); UBOUND(h); h(4);
  g(2, 3) = k
  h(4) = k
  IF k = 1 THEN REDIM g(5, 5)
  IF k = 2 THEN APPEND(h, 99)
  IF k = 3 THEN h(0) = 1 / (k - 3)
END SUB
FOR k = 1 TO 4
  TRY
    reshape(k)
  CATCH
    PRINT " caught: "; ERR$;
  END TRY
  PRINT
NEXT k
' expect:  2  3  0  4  0
' expect:  2  3  0  4  0
' expect:  2  3  0  4  0  caught: Division by zero
' expect:  2  3  0  4  0

SUB fill_all(a(), v)
  FOR i = LBOUND(a) TO UBOUND(a): a(i) = v: NEXT i
END SUB
FUNCTION total_of(v)
  LOCAL q(5)
  fill_all(q, v)
  s = 0
  FOR i = 0 TO 5: s = s + q(i): NEXT i
  RETURN s
END FUNCTION
PRINT total_of(2); total_of(3)   ' expect:  12  18

DIM big(3)
big(1) = 7
SUB hides()
  LOCAL big(2)
  big(1) = big(1) + 1
  PRINT big(1); UBOUND(big);
END SUB
hides(): hides()
PRINT big(1); UBOUND(big)   ' expect:  1  2  1  2  7  3
