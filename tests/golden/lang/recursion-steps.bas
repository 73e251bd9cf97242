' Recursive FUNCTION calls made by the body's own steps: deep recursion,
' its limit, errors deep inside, a count kept in a main-program variable,
' operands that a call may change, results by the FUNCTION's name, LOCALs
' and loops around the calls, a cycle of three FUNCTIONs, calls side by
' side, and a chain of calls nested in one another's arguments longer
' than a body's frame has room for.
FUNCTION total(n)
  IF n = 0 THEN RETURN 0
  RETURN n + total(n - 1)
END FUNCTION
PRINT total(10); total(998)
' expect:  55  498501 
TRY
  PRINT total(1500)
CATCH
  PRINT ERR$; " at"; ERRLINE
' expect: Recursion too deep (over 1000 calls) at 9 
END TRY
PRINT total(5)
' expect:  15 
FUNCTION inv(n)
  IF n = 0 THEN RETURN 1 / n
  RETURN 1 + inv(n - 1)
END FUNCTION
TRY
  PRINT inv(600)
CATCH
  PRINT ERR$; " at"; ERRLINE
' expect: Division by zero at 22 
END TRY
calls = 0
FUNCTION counted(n)
  calls = calls + 1
  IF n < 2 THEN RETURN n
  RETURN counted(n - 1) + counted(n - 2)
END FUNCTION
PRINT counted(15); calls
' expect:  610  1973 
FUNCTION late(n)
  calls = calls + 1
  IF n = 0 THEN RETURN SQR(-1 + calls * 0)
  RETURN late(n - 1) * 2
END FUNCTION
calls = 0
TRY
  PRINT late(20)
CATCH
  PRINT ERR$; calls
' expect: SQR of a negative number 21 
END TRY
g = 0
FUNCTION bump(n)
  g = g + 1
  IF n = 0 THEN RETURN 0
  RETURN g + bump(n - 1)
END FUNCTION
PRINT bump(10); g
' expect:  55  11 
FUNCTION bump2(n)
  g = g + 1
  IF n = 0 THEN RETURN 0
  RETURN bump2(n - 1) + g
END FUNCTION
g = 0
PRINT bump2(10); g
' expect:  110  11 
FUNCTION fact(n)
  fact = 1
  IF n > 1 THEN fact = n * fact(n - 1)
END FUNCTION
PRINT fact(10); fact(170) > 1E300
' expect:  3628800  1 
FUNCTION tri(n)
  LOCAL i, s
  IF n = 0 THEN RETURN 0
  FOR i = 1 TO n
    s = s + i
  NEXT i
  s = s - tri(n - 1) + tri(n - 1)
  RETURN s
END FUNCTION
PRINT tri(12)
' expect:  78 
FUNCTION ca(n)
  IF n <= 0 THEN RETURN 1
  RETURN cb(n - 1) + 1
END FUNCTION
FUNCTION cb(n)
  IF n <= 0 THEN RETURN 2
  RETURN cc(n - 1) * 1
END FUNCTION
FUNCTION cc(n)
  IF n <= 0 THEN RETURN 3
  RETURN ca(n - 1) - 1
END FUNCTION
PRINT ca(30); cb(301); cc(302)
' expect:  1  3  2 
FUNCTION deep(a, b, c, d, e, f, g2, h)
  IF a <= 0 THEN RETURN b + c + d + e + f + g2 + h
  RETURN deep(a - 1, b, c, d, e, f, g2, h) + deep(a - 2, 1, 1, 1, 1, 1, 1, 1) + deep(a - 3, 2, 2, 2, 2, 2, 2, 2) + deep(a - 4, 0, 0, 0, 0, 0, 0, 0) + deep(a - 5, 0, 0, 0, 0, 0, 0, 1)
END FUNCTION
PRINT deep(9, 1, 2, 3, 4, 5, 6, 7)
' expect:  5396 
FUNCTION ackm(m, n)
  IF m = 0 THEN RETURN n + 1
  IF n = 0 THEN RETURN ackm(m - 1, 1)
  RETURN ackm(m - 1, ackm(m, n - 1))
END FUNCTION
PRINT ackm(2, 3); ackm(3, 3)
' expect:  9  61 
TRY
  PRINT ackm(3, 9)
CATCH
  PRINT ERR$
' expect: Recursion too deep (over 1000 calls)
END TRY
FUNCTION big(n)
  IF n = 0 THEN RETURN 1E308
  RETURN big(n - 1) * 10
END FUNCTION
TRY
  PRINT big(3)
CATCH
  PRINT ERR$; " at"; ERRLINE
' expect: Overflow or invalid numeric operation at 119 
END TRY
FUNCTION many(a, b, c, d, e, f, g2, h)
  IF a <= 0 THEN RETURN h + 1
  RETURN many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, many(a - 1, 0, 0, 0, 0, 0, 0, h))))))))))))))))))
END FUNCTION
PRINT many(2, 0, 0, 0, 0, 0, 0, 0)
' expect:  324 
' Reads of variables and elements before a call of itself, in a body that
' changes nothing outside its frame, and in bodies that do (RND, a call of
' a FUNCTION that changes the variable read).
base = 1000
DIM vals(600)
FOR i = 1 TO 600: vals(i) = i MOD 9: NEXT i
FUNCTION sumv(a(), i)
  IF i = 0 THEN RETURN base
  RETURN a(i) + base * 0 + sumv(a, i - 1)
END FUNCTION
FOR k = 1 TO 3
  x = sumv(vals, 597 + k)
NEXT k
PRINT x
' expect:  3397 
FUNCTION draws(n)
  IF n = 0 THEN RETURN 0
  RETURN INT(RND * 10) + draws(n - 1) * 10
END FUNCTION
FOR k = 1 TO 3
  x = draws(6)
NEXT k
PRINT x
' expect:  300357 
FUNCTION setb(n)
  base = base + n
  RETURN n
END FUNCTION
FUNCTION viaset(n)
  IF n = 0 THEN RETURN 0
  RETURN base + setb(1) * 0 + viaset(n - 1)
END FUNCTION
FOR k = 1 TO 3
  x = viaset(5)
NEXT k
PRINT x; base
' expect:  5060  1015 
