' FUNCTIONs over the main program's arrays: backtracking that sets and
' clears elements, a LOCAL after the first statement, a write that fails
' after others, more elements changed than one run keeps, REDIM between
' calls, and two dimensions.
n = 8
DIM col(n), d1(2 * n), d2(2 * n)
FUNCTION place(r)
  IF r > n THEN RETURN 1
  LOCAL c, cnt
  FOR c = 1 TO n
    IF col(c) = 0 AND d1(r + c) = 0 AND d2(r - c + n) = 0 THEN
      col(c) = 1: d1(r + c) = 1: d2(r - c + n) = 1
      cnt = cnt + place(r + 1)
      col(c) = 0: d1(r + c) = 0: d2(r - c + n) = 0
    END IF
  NEXT c
  RETURN cnt
END FUNCTION
PRINT place(1); col(1) + d1(2) + d2(8)
' expect:  92  0
DIM v(5)
FUNCTION setto(k, x)
  LOCAL i
  FOR i = 1 TO k
    v(i) = x
  NEXT i
  RETURN k
END FUNCTION
TRY
  PRINT setto(7, 3)
CATCH
  PRINT ERR$; v(1); v(5)
END TRY
' expect: Index 6 out of range for array V (0 TO 5) 3  3
DIM big(200)
FUNCTION fill(k)
  LOCAL i
  FOR i = 0 TO k
    big(i) = big(i) + i
  NEXT i
  RETURN big(k)
END FUNCTION
t = 0
FOR r = 1 TO 5: t = t + fill(200): NEXT r
PRINT t; big(100)
' expect:  3000  500
FUNCTION total(k)
  LOCAL i, s
  FOR i = 1 TO k
    s = s + v(i)
  NEXT i
  RETURN s
END FUNCTION
PRINT total(5);
REDIM v(10)
FOR i = 1 TO 10: v(i) = i: NEXT i
PRINT total(10)
' expect:  15  55
c = 0
FUNCTION shadow(x)
  c = c + 1
  LOCAL c
  c = x * 2
  RETURN c
END FUNCTION
PRINT shadow(4); shadow(5); c
' expect:  8  10  2
DIM m(3, 3)
FUNCTION diag(k)
  LOCAL i
  FOR i = 1 TO k
    m(i, i) = m(i, i) + i
  NEXT i
  RETURN m(k, k) + m(1, 2)
END FUNCTION
PRINT diag(3); diag(3); m(2, 2)
' expect:  3  6  4
