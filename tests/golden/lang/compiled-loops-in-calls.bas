' FUNCTION bodies with LOCAL numbers, FOR and DO loops and EXIT compile too.
' Their results must be the tree walk's: LOCALs start at 0 at every call and
' hide a main-program name, EXIT leaves the innermost loop of its kind, and
' errors (a STEP 0, a loop over a main-program variable) are the tree walk's.
FUNCTION isprime(n)
  LOCAL d
  IF n < 2 THEN RETURN 0
  FOR d = 2 TO SQR(n)
    IF n MOD d = 0 THEN RETURN 0
  NEXT d
  RETURN 1
END FUNCTION
FUNCTION sumto(n)
  LOCAL s, i
  FOR i = 1 TO n
    s = s + i
    IF s > 1000 THEN EXIT FOR
  NEXT i
  RETURN s * 1000 + i
END FUNCTION
FUNCTION collatz(n)
  LOCAL steps
  DO WHILE n <> 1
    IF n MOD 2 = 0 THEN n = n / 2 ELSE n = 3 * n + 1
    steps = steps + 1
  LOOP
  RETURN steps
END FUNCTION
FUNCTION digits(n)
  LOCAL c
  DO
    c = c + 1
    n = n \ 10
  LOOP UNTIL n = 0
  RETURN c
END FUNCTION
FUNCTION nested(n)
  LOCAL i, j, t
  FOR i = 1 TO n
    FOR j = i TO 1 STEP -1
      IF j = 2 THEN EXIT FOR
      t = t + j
    NEXT j
    DO
      t = t + 1
      IF t MOD 5 = 0 THEN EXIT DO
    LOOP
  NEXT i
  RETURN t * 100 + i * 10 + j
END FUNCTION
c = 0
FOR k = 1 TO 100
  c = c + isprime(k)
NEXT k
PRINT c; sumto(10); sumto(100); collatz(27); digits(12345); digits(0); nested(6)   ' expect:  25  55011  1035045  111  5  1  6072
x = 5
FUNCTION shade(a, x)
  LOCAL x, y
  y = y + a
  RETURN x * 10 + y
END FUNCTION
FUNCTION hide(a)
  LOCAL x
  x = x + a
  RETURN x
END FUNCTION
PRINT shade(1, 7); shade(2, 7); hide(3); hide(3); x                           ' expect:  71  72  3  3  5
FUNCTION stepper(s)
  LOCAL i, t
  FOR i = 1 TO 3 STEP s
    t = t + i
  NEXT i
  RETURN t
END FUNCTION
FUNCTION overmain(n)
  FOR g = 1 TO n
  NEXT g
  RETURN g
END FUNCTION
PRINT stepper(1); stepper(-1); overmain(4); g                                  ' expect:  6  0  5  5
TRY
  PRINT stepper(0)
CATCH
  PRINT ERR$; ERRLINE                                                          ' expect: STEP 0 would loop forever 70
END TRY
