' READ of one number in loops runs from its compiled form: sums over the
' DATA with RESTORE, a variable that READ makes, text met on a late pass, the
' DATA running out on a late pass, READ into the loop's variable and into an
' element.
DATA 3, 1, 4, 1, 5, 9, 2, 6
DATA 5, "x", 7
s = 0
FOR r = 1 TO 3
  RESTORE
  FOR i = 1 TO 8
    READ v
    s = s + v * i
  NEXT i
NEXT r
PRINT s                                     ' expect:  486 
RESTORE
FOR i = 1 TO 9
  READ made
  t = t + made
NEXT i
PRINT t; made                               ' expect:  36  5 
RESTORE
FOR pass = 1 TO 2
  c = 0
  TRY
    FOR i = 1 TO 12
      READ v
      c = c + v
    NEXT i
  CATCH
    PRINT ERR$; ERRLINE; c; i               ' expect: READ: DATA value 10 (line 6) is text, but V needs a number 27  36  10 
  END TRY
  IF pass = 1 THEN READ q$
NEXT pass
' expect: READ: no more DATA (RESTORE starts again from the first value) 27  7  2 
RESTORE
FOR i = 1 TO 4
  READ i
  PRINT i;
NEXT i
PRINT                                       ' expect:  3  1  4 
RESTORE
DIM e(4)
FOR i = 1 TO 4
  READ e(i)
  u = u + e(i)
NEXT i
PRINT u; e(4)                               ' expect:  9  1 
