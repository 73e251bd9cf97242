' Literal defaults of number parameters are passed by compiled calls too:
' a FUNCTION and a SUB called with and without them in tight loops and from
' another compiled body, a default changed inside the body, negative and
' CONST defaults, and defaults that are not literals (the tree walk's).
CONST STEP_DEFAULT = 4
FUNCTION lerp(a, b, t = 0.5)
  RETURN a + (b - a) * t
END FUNCTION
FUNCTION shift(x, k = -3, m = STEP_DEFAULT)
  k = k * 2
  RETURN x + k + m
END FUNCTION
SUB bump(v, k = 1)
  v = v + k
END SUB
FUNCTION twice(x)
  RETURN shift(x) + shift(x, 1) + lerp(x, 0)
END FUNCTION
FUNCTION scaled(a, b = a * 2)
  RETURN a + b
END FUNCTION
FUNCTION sep$(s$, d$ = ",")
  RETURN s$ + d$
END FUNCTION
DEF area(w, h = 2) = w * h
s = 0: c = 0
FOR i = 1 TO 3000
  s = s + lerp(i, i + 10) + lerp(i, 0, 0.25) + shift(i) + shift(i, 5) + shift(i, 5, 0)
  bump(c)
  bump(c, 2)
  s = s + twice(i MOD 7) + scaled(i MOD 3) + area(i MOD 5) + area(1, 3)
NEXT i
PRINT s; c                                  ' expect:  21527620  9000 
PRINT sep$("a"); sep$("b", ";"); scaled(4); scaled(4, 1)   ' expect: a,b; 12  5 
FUNCTION deep(n, acc = 0)
  IF n = 0 THEN RETURN acc
  RETURN deep(n - 1) + 1
END FUNCTION
FOR i = 1 TO 3
  TRY
    PRINT deep(400 * i);
  CATCH
    PRINT " "; ERR$                          ' expect:  400  800  Recursion too deep (over 1000 calls)
  END TRY
NEXT i
