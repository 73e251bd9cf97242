' APPEND of numbers in loops, which run it from its compiled form: the list
' growing while the loop reads it, from every starting shape, and what the
' ordinary way raises, with its line, when that form must leave it.
DIM l()
APPEND(l, 1)
FOR i = 0 TO 20
  APPEND(l, l(i) + l(SIZE(l) - 1) MOD 5)
NEXT i
s = 0
FOR i = 0 TO SIZE(l) - 1
  s = s + l(i)
NEXT i
PRINT SIZE(l); l(21); s   ' expect:  22  52  578
DIM f(2)
f(0) = 7
FOR i = 1 TO 10
  APPEND(f, f(i - 1) * 2)
NEXT i
PRINT SIZE(f); UBOUND(f); f(1); f(3); f(12)   ' expect:  13  12  0  14  112
DIM g(1 TO 3)
g(1) = 4: g(2) = 5: g(3) = 6
REMOVE(g, 2)
FOR i = 1 TO 5: APPEND(g, -i / 2): NEXT i
PRINT SIZE(g); LBOUND(g); UBOUND(g); g(1); g(2); g(3); g(7)   ' expect:  7  1  7  4  6 -0.5 -2.5
n = 0
DO WHILE n < 100
  APPEND(g, n)
  n = n + 1
LOOP
PRINT SIZE(g); g(107)   ' expect:  107  99
SUB Fill(a(), k)
  FOR j = 1 TO k
    APPEND(a, j * k)
  NEXT j
END SUB
DIM p(), q()
CALL Fill(p, 3)
CALL Fill(q, 5)
CALL Fill(p, 2)
PRINT SIZE(p); SIZE(q); p(4); q(4)   ' expect:  5  5  4  25
FUNCTION Squares(k)
  LOCAL w()
  FOR j = 1 TO k
    APPEND(w, j * j)
  NEXT j
  Squares = w(k - 1) + SIZE(w)
END FUNCTION
PRINT Squares(4); Squares(9)   ' expect:  20  90
TYPE Pt
  x
END TYPE
DIM pts() AS Pt
DIM one AS Pt
DIM m(2, 2)
num = 3
FOR c = 1 TO 4
  TRY
    FOR i = 1 TO 40
      IF c = 1 THEN APPEND(l, i)
      IF c = 2 THEN APPEND(pts, i)
      IF c = 3 THEN APPEND(m, i)
      IF c = 4 THEN APPEND(num, i)
    NEXT i
  CATCH
    PRINT c; ERRLINE; ERR$
  END TRY
NEXT c
' expect:  2  60 APPEND: PTS holds PT records - give a whole record, e.g. DIM one AS PT ... APPEND(PTS, one)
' expect:  3  61 APPEND works on a list with one dimension - M has 2
' expect:  4  62 APPEND needs a list (an array name) first, e.g. APPEND(names$, ...)
PRINT SIZE(l)   ' expect:  62
x = 1
TRY
  FOR i = 1 TO 30
    APPEND(l, x)
    IF i = 20 THEN x = one
  NEXT i
CATCH
  PRINT ERRLINE; ERR$; SIZE(l)   ' expect:  75 APPEND: L holds numbers - a whole structure cannot go in 82
END TRY
DIM t() = {5, 3, 9, 1}
FUNCTION Grow(a, b)
  FOR k = 1 TO 3
    APPEND(t, k)
  NEXT k
  Grow = a - b
END FUNCTION
PRINT Grow(2, 1); SIZE(t)   ' expect:  1  7
TRY
  z = SORT(t, "Grow")
CATCH
  PRINT ERRLINE; ERR$   ' expect:  84 T cannot change while SORT is working on it - change it after SORT has finished
END TRY
PRINT SIZE(t)   ' expect:  7
FOR i = 1 TO 10
  APPEND(l, i)   ' expect error: APPEND works on a list with one dimension - L has 2
  IF i = 8 THEN REDIM l(1, 1)
NEXT i
