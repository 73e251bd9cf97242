' DIM bounds, literals, REDIM and their messages.
DIM a(3)
PRINT LBOUND(a); UBOUND(a); SIZE(a)          ' expect:  0  3  4
DIM b(2 TO 5)
PRINT LBOUND(b); UBOUND(b); SIZE(b)          ' expect:  2  5  4
DIM t() = {{1, 2}, {3, 4}}
PRINT t(0, 1); SIZE(t); SIZE(t, 2)           ' expect:  2  4  2
DIM w$() = {"x", "y"}
PRINT w$(1); UBOUND(w$)                      ' expect: y 1
DIM g(2, 3)
g(1, 2) = 7
PRINT g(1, 2); UBOUND(g, 2)                  ' expect:  7  3
FOR k = 1 TO 3
  DIM once(2)
  once(1) = once(1) + 1
NEXT k
PRINT once(1)                                ' expect:  3
DIM p(1 TO 3)
p(1) = 1: p(2) = 2: p(3) = 3
REDIM PRESERVE p(1 TO 6)
PRINT p(1); p(3); p(6); SIZE(p)              ' expect:  1  3  0  6
REDIM p(2)
PRINT p(1); LBOUND(p)                        ' expect:  0  0
n1 = 10000: n2 = 65535: n3 = 65536: lo = -2147483648: hi = 2147483647
FOR c = 1 TO 9
  TRY
    SELECT CASE c
    CASE 1: DIM big(n1, n1)
    CASE 2: DIM big2(n2, n3)
    CASE 3: DIM big3(lo TO hi)
    CASE 4: DIM bad(5 TO 1)
    CASE 5: PRINT a(4)
    CASE 6: PRINT g(1)
    CASE 7: PRINT g(1, 2, 3)
    CASE 8: REDIM PRESERVE g(3)
    CASE 9: DIM rr() = {{1, 2}, {3}}
    END SELECT
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1 Array BIG is too large
' expect:  2 Array BIG2 is too large
' expect:  3 Array BIG3 is too large
' expect:  4 Invalid range for array BAD (5 TO 1)
' expect:  5 Index 4 out of range for array A (0 TO 3)
' expect:  6 Too few indices for array G
' expect:  7 Too many indices for array G
' expect:  8 REDIM PRESERVE cannot change the number of dimensions of G
' expect:  9 DIM RR() = {...}: row 2 has 1 values, row 1 has 2 - every row needs the same number
' An early DIM (literal bounds) makes the array before any statement runs.
PRINT SIZE(early)                            ' expect:  3
DIM early(2)
x = 1
DIM x(n1)                                    ' expect error: X is already a simple variable
