' FUNCTIONs with array parameters and loops, run by the compiled steps:
' sums of elements and of products, searches that leave the loop, arrays
' of other sizes and dimensions on later calls, and an overflow.
FUNCTION total(a(), n)
  LOCAL i, s
  FOR i = 1 TO n
    s = s + a(i)
  NEXT i
  RETURN s
END FUNCTION
FUNCTION dot(a(), b(), n)
  LOCAL i, s
  FOR i = 1 TO n
    s = s + a(i) * b(i)
  NEXT i
  RETURN s
END FUNCTION
FUNCTION first(a(), n, x)
  LOCAL i
  FOR i = 1 TO n
    IF a(i) >= x THEN EXIT FOR
  NEXT i
  RETURN i
END FUNCTION
DIM v(10), w(10), u(3), m(3, 3)
FOR i = 1 TO 10: v(i) = i * i: w(i) = 11 - i: NEXT i
t = 0
FOR k = 1 TO 20
  t = t + total(v, 10) + dot(v, w, k MOD 10 + 1) + first(v, 10, k * 4)
NEXT k
PRINT t
' expect:  18566 
TRY
  FOR k = 1 TO 5
    t = total(u, k)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE; k
' expect: Index 4 out of range for array A (0 TO 3) at 7  4 
END TRY
TRY
  FOR k = 1 TO 3
    IF k = 3 THEN t = total(m, 2) ELSE t = total(v, 2)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE; k
' expect: Too few indices for array A at 7  3 
END TRY
v(4) = 1.7E308: v(5) = 1.7E308
TRY
  FOR k = 1 TO 6
    t = total(v, k)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE; k; t
' expect: Overflow or invalid numeric operation at 7  5  1.7E+308 
END TRY
w(3) = 1E300
TRY
  FOR k = 1 TO 6
    t = dot(w, w, k)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE; k; t
' expect: Overflow or invalid numeric operation at 14  3  181 
END TRY
