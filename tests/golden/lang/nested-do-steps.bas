' DO loops nested in tight loops run inside their steps: each way out of the
' nested DO (its tests, EXIT DO from it, from a FOR in it or from a statement
' run the ordinary way) goes on after it, and errors keep their lines.
t = 0
FOR i = 1 TO 30
  x = i * 37
  DO WHILE x > 0
    t = t + x MOD 10
    x = x \ 10
  LOOP
  n = i
  DO
    n = n + 3
  LOOP UNTIL n MOD 4 = 0
  t = t + n
NEXT i
PRINT t   ' expect:  1086
s = 0
FOR i = 1 TO 6
  k = 0
  DO
    k = k + 1
    FOR j = 1 TO 5
      IF j * k > i THEN EXIT DO
      s = s + j
    NEXT j
  LOOP
  s = s + 100 * k
  DO WHILE k < 20
    k = k + 1
    IF k = i + 3 THEN PRINT "<"; k; ">"; : EXIT DO
  LOOP
  DO
    k = k + 1
    DO
      k = k + 2
      IF k > 30 THEN EXIT DO
    LOOP UNTIL k MOD 3 = 0
    IF k > 25 THEN EXIT DO
  LOOP
  IF i = 5 THEN EXIT FOR
  s = s + k
NEXT i
PRINT   ' expect: < 4 >< 5 >< 6 >< 7 >< 8 >
PRINT s; i; k   ' expect:  746  5  27
c = 0
FOR i = 1 TO 4
  DO WHILE c < 100
    c = c + i
    IF c > 20 * i THEN EXIT FOR
  LOOP
NEXT i
PRINT c; i   ' expect:  21  1
FUNCTION down(v)
  down = v - 1
END FUNCTION
FOR i = 1 TO 5 STEP 4
  x = 5
  TRY
    DO WHILE 12 \ (x - i) > 0
      x = down(x)
      y = x * 2
    LOOP
  CATCH
    PRINT ERR$; ERRLINE;
  END TRY
  PRINT x; y
NEXT i
' expect: Division by zero 62  1  2
' expect: Division by zero 60  5  2
' A nested loop that runs its own way (a long one, one over a variable passed
' by reference) and answers EXIT DO for the DO around it, the last statement
' of the loop around that: the pass ends there.
k = 0
FOR i = 1 TO 5
  x = i
  DO
    k = k + 1
    FOR j = 1 TO 30
      IF j = 12 THEN EXIT DO
    NEXT j
  LOOP
NEXT i
PRINT i; j; k   ' expect:  6  12  5
SUB walk(v)
  FOR i = 1 TO 5
    x = i
    DO
      k = k + 1
      FOR v = 1 TO 3
        IF v = 2 THEN EXIT DO
      NEXT v
    LOOP
  NEXT i
END SUB
DIM w(2)
walk(w(1))
PRINT i; w(1); k   ' expect:  6  2  10
