' Sums and products whose right operand is a plain variable: the value of
' the left one is found first, and a FUNCTION there that changes the
' variable is seen. Overflow is reported as the evaluator reports it.
FUNCTION bump(k)
  v = v + 100
  RETURN k
END FUNCTION
FUNCTION twice(k)
  RETURN k * 2
END FUNCTION
v = 1: s = 0: p = 1
FOR i = 1 TO 5
  s = (i * i) + v
  p = (i + 1) * v + p
  v = v + 1
NEXT i
PRINT s; p; v
' expect:  30  71  6
v = 1: s = 0
FOR i = 1 TO 3
  s = s + (bump(i) + v)
  q = twice(i) * v
NEXT i
PRINT s; v; q
' expect:  609  301  1806
FUNCTION f(a, b)
  LOCAL t
  t = (a - b) + g
  RETURN (a * b) * g + t
END FUNCTION
g = 3
PRINT f(4, 2); f(-1, 5)
' expect:  29 -18
' Overflow on a late pass.
big = 1E308: w = 0: big2 = 6E307
TRY
  FOR i = 1 TO 3
    w = (i * 3E307) + big
  NEXT i
CATCH
  PRINT ERR$; i
END TRY
TRY
  FOR i = 1 TO 3
    w = (i + 1) * big2
  NEXT i
CATCH
  PRINT ERR$; i
END TRY
' expect: Overflow or invalid numeric operation 3
' expect: Overflow or invalid numeric operation 2
