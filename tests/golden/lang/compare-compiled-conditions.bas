' Loop conditions that compare a compiled expression with a literal or a
' variable are made in the loop's steps: the answers of every comparison,
' an index out of range inside the expression on a late pass, a record
' where a number is wanted, and a FUNCTION in the expression.
TYPE P
  x
END TYPE
DIM a(10), r AS P
FOR i = 0 TO 10: a(i) = (i * 7) MOD 11: NEXT i
c = 0: lim = 8
FOR i = 0 TO 10
  IF a(i) * 2 > lim THEN c = c + 1
  IF a(i) + 1 = 5 THEN c = c + 10
  IF a(i) - 1 <> lim THEN c = c + 100
  IF a(i) MOD 3 < 1 THEN c = c + 1000
  IF a(i) \ 2 >= 3 THEN c = c + 10000
  IF a(i) * a(i) <= lim THEN c = c + 100000
NEXT i
PRINT c
n = 0: d = 2
DO WHILE d * d <= 200
  IF 200 MOD d = 0 THEN n = n + d
  d = d + 1
LOOP
PRINT n; d
FUNCTION half(x)
  RETURN x / 2
END FUNCTION
t = 0
FOR i = 1 TO 20
  IF half(i) + 1 > lim THEN t = t + i
NEXT i
PRINT t
TRY
  FOR i = 0 TO 12
    IF a(i) * 2 > lim THEN c = c + 1
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i
END TRY
FOR i = 1 TO 3
  TRY
    IF i = 3 THEN lim = r
    IF a(i) * 2 > lim THEN c = c + 1
  CATCH
    PRINT ERR$; ERRLINE; i
  END TRY
NEXT i
' expect:  355016 
' expect:  29  15 
' expect:  105 
' expect: Index 11 out of range for array A (0 TO 10) 36  11 
' expect: A whole structure cannot be used in an expression - use its fields, e.g. a.x 44  3 
