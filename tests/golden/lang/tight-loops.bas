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
' A body that only stores into an element indexed by the loop variable.
DIM f(10)
TRY
  FOR k = 0 TO 20
    f(k) = 7
  NEXT k
CATCH
  PRINT ERR$; ERRLINE; k; f(10)   ' expect: Index 11 out of range for array F (0 TO 10) 49  11  7
END TRY
FOR k = 10 TO 0 STEP -2
  f(k) = k
NEXT k
v = 3
FOR k = 1 TO 9 STEP 4
  f(k) = v
NEXT k
PRINT f(10); f(4); f(5); f(9); k  ' expect:  10  4  3  3  13
' DO loops of compiled statements, with each kind of condition; a condition
' that fails reports the line of the last statement run.
i = 0: t = 0
DO WHILE i < 10
  i = i + 1
  IF i MOD 3 = 0 THEN t = t + i
LOOP
j = 0
DO
  j = j + 2
LOOP UNTIL j >= 11
m = 0
DO UNTIL m > 20
  m = m * 2 + 1
LOOP
PRINT i; t; j; m                  ' expect:  10  18  12  31
DIM g(5)
TRY
  w = 0
  DO
    w = w + 1
    z = w * 2
  LOOP WHILE g(w) = 0
CATCH
  PRINT ERR$; ERRLINE; w; z       ' expect: Index 6 out of range for array G (0 TO 5) 83  6  12
END TRY
