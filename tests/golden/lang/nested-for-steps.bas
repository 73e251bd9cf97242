' FOR loops nested in tight loops run inside their steps, short ones there
' and long ones as their own tight loops: each way into and out of them, the
' variable and limit rules, and the lines of their errors.
s = 0
FOR i = 1 TO 300
  FOR k = 1 TO 5
    s = s + (k * i) MOD 7
  NEXT k
  FOR k = i MOD 3 TO 0 STEP -1
    s = s + k
  NEXT k
  FOR k = 1 TO 0
    s = s + 1000
  NEXT k
  FOR k = 0.5 TO 2 STEP 0.75
    s = s + k
  NEXT k
NEXT i
PRINT s; k   ' expect:  6040  2.75
t = 0
FOR i = 1 TO 40
  FOR j = 1 TO i
    t = t + j
    IF j = i MOD 13 THEN EXIT FOR
  NEXT j
  t = t + 1000 * j
NEXT i
PRINT t; j   ' expect:  318315  1
' The variable may be changed by the body, the limit may not.
c = 0
FOR i = 1 TO 20
  n = 6
  FOR k = 1 TO n
    k = k + 1
    n = 100
    c = c + k
  NEXT k
NEXT i
PRINT c; k; n   ' expect:  240  7  100
' EXIT FOR and EXIT DO through nested loops of both kinds.
r = 0
FOR i = 1 TO 25
  m = 0
  DO
    m = m + 1
    IF m > 30 THEN EXIT DO
    FOR k = 1 TO 4
      IF k + m = 20 THEN EXIT FOR
      IF k * m > i THEN EXIT DO
      r = r + k
    NEXT k
  LOOP
  FOR k = 1 TO 3
    DO WHILE r MOD 7 <> 0
      r = r + 1
      IF r MOD 5 = 0 THEN EXIT FOR
    LOOP
    r = r + k
  NEXT k
  FOR k = 1 TO 50
    r = r + 1
    IF r MOD 11 = 0 THEN EXIT FOR
  NEXT k
  DO
    r = r + 1
    FOR k = 1 TO 40
      IF (r + k) MOD 13 = 0 THEN EXIT DO
    NEXT k
  LOOP
  r = r + k
NEXT i
PRINT r; m; k   ' expect:  1313  7  3
' The same variable as the loop around it.
c = 0
FOR i = 1 TO 10
  c = c + 1
  FOR i = i TO i + 2
    c = c + i
  NEXT i
NEXT i
PRINT c; i   ' expect:  57  13
' A procedure's loops, entered again by its own calls from inside them.
DIM used(8)
cnt = 0
SUB perm(d, n)
  LOCAL v
  IF d > n THEN cnt = cnt + 1: EXIT SUB
  FOR v = 1 TO n
    IF used(v) = 0 THEN
      used(v) = 1
      FOR w = 1 TO 2
        cnt = cnt + 0
      NEXT w
      perm(d + 1, n)
      used(v) = 0
    END IF
  NEXT v
END SUB
perm(1, 5)
PRINT cnt   ' expect:  120
FUNCTION tri(n)
  LOCAL i, j, t
  FOR i = 1 TO n
    FOR j = 1 TO 3
      t = t + j
    NEXT j
    FOR j = 1 TO 20
      t = t + 1
    NEXT j
  NEXT i
  tri = t
END FUNCTION
u = 0
FOR i = 1 TO 50
  FOR j = 1 TO 3
    u = u + tri(j)
  NEXT j
NEXT i
PRINT u   ' expect:  7800
' A variable passed by reference, whose location is followed at every use.
DIM a(3)
SUB bump(x)
  FOR q = 1 TO 3
    FOR x = 1 TO 4
      a(2) = a(2) + 0
    NEXT x
  NEXT q
END SUB
bump(a(1))
PRINT a(1)   ' expect:  5
' Errors: on entering, while stepping, and in the body, from the third pass
' of the loop around.
FUNCTION pick(i, a, b)
  IF i = 3 THEN pick = a ELSE pick = b
END FUNCTION
TRY
  FOR i = 1 TO 4
    FOR k = 1 TO 3 STEP pick(i, 0, 1)
      z = z + k
    NEXT k
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i
END TRY
TRY
  FOR i = 1 TO 4
    FOR k = 1 TO pick(i, 1.5E308, 3) STEP pick(i, 1E308, 1)
      z = k
    NEXT k
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i
END TRY
TRY
  FOR i = 1 TO 4
    FOR k = 1 TO 4
      z = 10 \ (i * 4 - 8 - k)
    NEXT k
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i; k
END TRY
TRY
  FOR i = 1 TO 4
    FOR k = 1 TO 20
      z = 10 \ (i * 20 - 40 - k)
    NEXT k
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i; k
END TRY
' expect: STEP 0 would loop forever 138  3
' expect: Overflow or invalid numeric operation 148  3
' expect: Division by zero 157  3  4
' expect: Division by zero 166  3  20
