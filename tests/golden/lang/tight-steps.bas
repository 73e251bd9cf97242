' Loop bodies of compiled statements with branches: IF, ELSEIF and ELSE
' nested, empty branches, SELECT inside IF, the conditions of a DO at its
' top and at its bottom, statements that run the ordinary way in the middle
' of a pass, and the lines that errors report.
a = 0: b = 0: c = 0: d = 0: e = 0
FOR i = 1 TO 60
  IF i MOD 2 = 0 THEN
    IF i MOD 3 = 0 THEN
      a = a + 1
    ELSEIF i MOD 5 = 0 THEN
      b = b + 1
    ELSE
      SELECT CASE i MOD 7
      CASE 0
      CASE 1 TO 3
        c = c + 1
      CASE ELSE
        d = d + 1
      END SELECT
    END IF
  ELSEIF i > 50 THEN
  ELSE
    e = e + i
  END IF
NEXT i
PRINT a; b; c; d; e                          ' expect:  10  4  8  5  625
' The conditions of DO: UNTIL at the top, WHILE and UNTIL at the bottom, none.
n = 0: x = 1
DO UNTIL x > 1000
  x = x * 3: n = n + 1
LOOP
PRINT n; x                                   ' expect:  7  2187
n = 0
DO
  n = n + 1
LOOP WHILE n < 5
PRINT n;                                     ' expect:  5  9
DO
  n = n + 1
LOOP UNTIL n MOD 9 = 0
PRINT n
n = 0
DO
  n = n + 2
  IF n > 7 THEN EXIT DO
LOOP
PRINT n                                      ' expect:  8
' A statement that runs the ordinary way (PRINT, a variable made on the way)
' between compiled ones: the compiled ones after it go on as before.
s = 0
FOR i = 1 TO 6
  s = s + i
  IF i = 3 THEN PRINT "at"; s;: late = 100
  s = s + late
NEXT i
PRINT s                                      ' expect: at 6  421
' A loop in a SUB that calls itself from inside the loop: each call's
' variables are its own.
SUB walk(depth, total)
  LOCAL k, here
  here = 0
  FOR k = 1 TO 3
    here = here + k * depth
    IF depth < 3 AND k = 2 THEN walk(depth + 1, total)
    here = here + 1
  NEXT k
  total = total + here
END SUB
t = 0
walk(1, t)
PRINT t                                      ' expect:  45
' An error inside a branch of a tight body reports its own line.
DIM arr(5)
TRY
  FOR i = 1 TO 10
    IF i > 2 THEN
      arr(i) = i
    END IF
  NEXT i
CATCH
  PRINT ERRLINE; i                           ' expect:  77  6
END TRY
