' Loops in compiled FUNCTION bodies: a DO WHILE or DO UNTIL tests its
' condition before every pass and once more at the end, plain copies between
' parameters, LOCALs and main-program variables, and a main-program variable
' written on every pass.
FUNCTION gcd(a, b)
  LOCAL t
  DO WHILE b <> 0
    t = b: b = a MOD b: a = t
  LOOP
  RETURN a
END FUNCTION
FUNCTION gcdg(a, b)
  DO WHILE b <> 0
    t = b: b = a MOD b: a = t
  LOOP
  RETURN a
END FUNCTION
FUNCTION keep(a)
  LOCAL k
  t = a: k = t
  RETURN 10 \ (k - 4) + t
END FUNCTION
FUNCTION halvings(n)
  LOCAL c
  DO UNTIL n < 1
    n = n / 2: c = c + 1
    IF c = 5 THEN EXIT DO
  LOOP
  RETURN c * 100 + n
END FUNCTION
FUNCTION countdown(n)
  DO WHILE 12 \ (n - 3) <> 0
    n = n - 1
  LOOP
  RETURN n
END FUNCTION
FUNCTION lastseen(n)
  LOCAL i
  FOR i = 1 TO n
    seen = seen + i
  NEXT i
  DO WHILE seen > 0
    seen = seen - 7
    IF seen < 3 THEN seen = 1 / (seen - seen)
  LOOP
  RETURN seen
END FUNCTION
PRINT gcd(1071, 462); gcd(17, 5); gcd(0, 9); gcd(9, 0)   ' expect:  21  1  9  9
t = -1
PRINT gcdg(1071, 462); t; gcdg(8, 0); t; keep(6); t   ' expect:  21  21  8  21  11  6
TRY
  PRINT keep(4)
CATCH
  PRINT ERR$; t   ' expect: Division by zero 4
END TRY
PRINT halvings(20); halvings(0.5); halvings(1000)   ' expect:  500.625  0.5  531.25
PRINT countdown(2); countdown(20)   ' expect: -10  20
seen = 0
TRY
  PRINT countdown(8)
CATCH
  PRINT ERR$; " at"; ERRLINE   ' expect: Division by zero at 33
END TRY
TRY
  PRINT lastseen(5)
CATCH
  PRINT ERR$; " at"; ERRLINE; seen   ' expect: Division by zero at 44  1
END TRY
' A main-program variable that holds a record: the copies give up, and the
' tree walk raises its error.
TYPE V2
  x, y
END TYPE
FUNCTION peek()
  LOCAL k
  k = t
  RETURN k + 1
END FUNCTION
PRINT peek()   ' expect:  5
DIM w AS V2
t = w
TRY
  PRINT peek()
CATCH
  PRINT ERR$   ' expect: A whole structure cannot be used in an expression - use its fields, e.g. a.x
END TRY
TRY
  PRINT keep(5)
CATCH
  PRINT ERR$   ' expect: T is a structure - assign to its fields, e.g. T.x
END TRY
