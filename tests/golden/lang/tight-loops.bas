' A FOR body of compiled assignments and IFs runs without the work before
' each statement once its statements are compiled. What the loop leaves must
' not change: the variables at an error, the line the error reports (also an
' error of the loop's own step, which reports the last statement run), and
' the branches taken.
DIM a(40)
TRY
  FOR k = 1 TO 50
    a(k) = k * 2
    s = s + a(k)
  NEXT k
CATCH
  PRINT ERR$; ERRLINE; k; s       ' expect: Index 41 out of range for array A (0 TO 40) 9  41  1640
END TRY
TRY
  FOR x = 1.6E308 TO 1.79E308 STEP 1E306
    c = c + 1
    IF c > 1000 THEN
      d = 1
    END IF
  NEXT x
CATCH
  PRINT ERR$; ERRLINE; c          ' expect: Overflow or invalid numeric operation 18  20
END TRY
evens = 0: odds = 0: big = 0
FOR k = 1 TO 30
  IF k MOD 2 = 0 THEN
    evens = evens + k
  ELSEIF k > 20 THEN
    big = big + 1
  ELSE
    odds = odds + k
    IF k = 19 THEN odds = odds * 10
  END IF
NEXT k
PRINT evens; odds; big; k         ' expect:  240  1000  5  31
' Counting down, and a body that reads the loop variable after assigning to
' a variable of another name.
t = 0
FOR k = 20 TO 1 STEP -3
  j = k
  t = t * 2 + j
NEXT k
PRINT t; j; k                     ' expect:  2180  2 -1
