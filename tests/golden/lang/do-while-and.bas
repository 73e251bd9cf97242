' DO WHILE a AND b inside loops that run tight: b is looked at only when a
' holds, either may end the loop first, and an error in a is raised as
' the loop raises it, with the line of the statement run last.
DIM a(10)
FOR i = 0 TO 10: a(i) = 10 - i: NEXT i
s = 0
FOR r = 1 TO 50
  n = 0: z = 0
  DO WHILE n < r MOD 7 AND z * z < 40
    z = z + 1
    n = n + 1
  LOOP
  s = s + n * 100 + z
NEXT r
PRINT s
' expect:  14948
t = 0
FOR r = 1 TO 30
  j = r MOD 4
  DO WHILE j < 10 AND a(j) > r MOD 5
    j = j + 1
    IF j = 8 THEN EXIT DO
  LOOP
  t = t + j
NEXT r
PRINT t
' expect:  222
TRY
  FOR r = 6 TO 1 STEP -1
    j = 8
    DO WHILE a(j) >= 0 AND j * r < 40
      j = j + 1
    LOOP
    PRINT j;
  NEXT r
CATCH
  PRINT ERR$; " at"; ERRLINE; r; j
END TRY
' expect:  8  8  10 Index 11 out of range for array A (0 TO 10) at 32  3  11
