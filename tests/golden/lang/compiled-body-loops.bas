' Loops in compiled FUNCTION bodies: a DO WHILE or DO UNTIL tests its
' condition before every pass and once more at the end, plain copies between
' parameters and LOCALs, and a main-program variable written on every pass.
FUNCTION gcd(a, b)
  LOCAL t
  DO WHILE b <> 0
    t = b: b = a MOD b: a = t
  LOOP
  RETURN a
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
PRINT halvings(20); halvings(0.5); halvings(1000)   ' expect:  500.625  0.5  531.25
PRINT countdown(2); countdown(20)   ' expect: -10  20
seen = 0
TRY
  PRINT countdown(8)
CATCH
  PRINT ERR$; " at"; ERRLINE   ' expect: Division by zero at 21
END TRY
TRY
  PRINT lastseen(5)
CATCH
  PRINT ERR$; " at"; ERRLINE; seen   ' expect: Division by zero at 32  1
END TRY
