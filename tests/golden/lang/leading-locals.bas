' The LOCAL statements that open a procedure: their names are the
' procedure's own from its start, a default value still sees the main
' program's variable of the same name, a parameter named again stays the
' parameter, and each activation of a recursion has its own.
x = 100
s$ = "main"
SUB show(a, b = x + 1)
  LOCAL x, s$, a
  LOCAL k(3), x
  PRINT a; b; x; "["; s$; "]"; UBOUND(k)
  x = a * 2
  s$ = s$ + "!"
  k(1) = x
  PRINT x; s$; k(1)
END SUB
CALL show(5)                             ' expect:  5  101  0 [] 3
                                         ' expect:  10 ! 10
CALL show(6, 7)                          ' expect:  6  7  0 [] 3
                                         ' expect:  12 ! 12
PRINT x; s$                              ' expect:  100 main
FUNCTION depth_sum(n)
  LOCAL here, t$
  here = n
  t$ = STR$(n)
  IF n > 0 THEN depth_sum = here + depth_sum(n - 1) * 10 + LEN(t$) - 1 ELSE depth_sum = here
END FUNCTION
PRINT depth_sum(4)                       ' expect:  1234
FUNCTION late(n)
  n = n + 1
  LOCAL x
  x = n
  late = x
END FUNCTION
PRINT late(1); x                         ' expect:  2  100
CALL ext(41)                             ' expect:  42
END
EXTERNAL SUB ext(v)
  LOCAL w
  w = v + 1
  PRINT w
END SUB
