' Loops in procedures entered again by later calls, in which their
' statements bind to other variables: a by-reference parameter that is the
' loop variable too, a smaller array given, a text where a number was.
SUB bump(n, k)
  FOR k = 1 TO 5
    n = n + 1
  NEXT k
END SUB
a = 0: b = 0
bump(a, b)
bump(a, b)
PRINT a; b
' expect:  10  6 
' n and k are the same variable now: each pass adds one to the loop variable.
x = 0
bump(x, x)
PRINT x
' expect:  7 
SUB fill(v(), m)
  LOCAL i
  i = 1
  DO WHILE i <= m
    v(i) = v(i) + i
    i = i + 1
  LOOP
END SUB
DIM p(5), q(3)
fill(p, 5)
fill(p, 5)
PRINT p(1); p(5)
' expect:  2  10 
TRY
  fill(q, 5)
CATCH
  PRINT ERR$; " at line"; ERRLINE
' expect: Index 4 out of range for array V (0 TO 3) at line 23 
END TRY
PRINT q(1); q(3)
' expect:  1  3 
SUB twice(s$, t)
  LOCAL j
  FOR j = 1 TO 3
    t = t + LEN(s$) * j
  NEXT j
END SUB
u = 0
twice("ab", u)
twice("abc", u)
PRINT u
' expect:  30 
TRY
  twice("x", z$)
CATCH
  PRINT ERR$
' expect: Type mismatch in argument 2 for TWICE (number/string)
END TRY
