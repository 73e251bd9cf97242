' FOR loops in FUNCTION bodies over variables of the main program: the
' variable is the main program's before, during and after the loop.
FUNCTION isprime(n)
  IF n < 2 THEN RETURN 0
  FOR i = 2 TO SQR(n)
    IF n MOD i = 0 THEN RETURN 0
  NEXT i
  RETURN 1
END FUNCTION
c = 0
FOR k = 1 TO 200
  c = c + isprime(k)
NEXT k
PRINT c; i   ' expect:  46  2
PRINT isprime(97); i; isprime(91); i   ' expect:  1  10  0  7
FUNCTION span(a, b, st)
  LOCAL t
  FOR j = a TO b STEP st
    t = t + j
    IF j = 4 THEN j = j + 2
  NEXT j
  RETURN t
END FUNCTION
PRINT span(1, 10, 1); j; span(10, 1, -3); j; span(5, 1, 1); j; span(0, 1, 0.25); j   ' expect:  44  11  24  0  0  5  2.5  1.25
FUNCTION self(a)
  FOR j = a TO j + 3
    total = total + j
  NEXT j
  RETURN total
END FUNCTION
j = 100: total = 0
PRINT self(5); j   ' expect:  26  9
FUNCTION late(n)
  FOR q = 1 TO n
    w = w + 12 / (q - 3)
  NEXT q
  RETURN w
END FUNCTION
w = 0
PRINT late(2); q; w   ' expect: -18  3 -18
TRY
  PRINT late(5)
CATCH
  PRINT ERR$; " at"; ERRLINE; q; w   ' expect: Division by zero at 35  3 -36
END TRY
TRY
  PRINT span(1, 3, 0)
CATCH
  PRINT ERR$; " at"; ERRLINE; j   ' expect: STEP 0 would loop forever at 18  1
END TRY
FUNCTION firstuse(n)
  IF n < 3 THEN RETURN -1
  FOR fresh = 1 TO n
    acc = acc + fresh
  NEXT fresh
  RETURN acc
END FUNCTION
PRINT firstuse(1); firstuse(4); fresh; firstuse(3); fresh   ' expect: -1  10  5  16  4
FUNCTION nest(n)
  IF n = 0 THEN RETURN 1
  LOCAL s
  FOR r = 1 TO 2
    s = s + nest(n - 1) * r
  NEXT r
  RETURN s
END FUNCTION
PRINT nest(3); r; nest(3); r   ' expect:  36  5  36  5
FUNCTION leave(n)
  FOR e = 1 TO n
    IF e * e > n THEN EXIT FOR
  NEXT e
  RETURN e
END FUNCTION
PRINT leave(50); e; leave(0); e   ' expect:  8  8  1  1
FUNCTION own(n)
  FOR own = 1 TO n
  NEXT own
END FUNCTION
PRINT own(4)   ' expect:  0
TYPE P2
  x, y
END TYPE
FUNCTION over(n)
  FOR z = 1 TO n
  NEXT z
  RETURN z
END FUNCTION
PRINT over(3); z   ' expect:  4  4
DIM rec AS P2
z = rec
TRY
  PRINT over(3)
CATCH
  PRINT ERR$; " at"; ERRLINE   ' expect: Z is a structure - assign to its fields, e.g. Z.x at 84
END TRY
