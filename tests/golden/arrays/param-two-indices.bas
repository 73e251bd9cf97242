' Array parameters read and written with two indices in compiled bodies:
' an accessor FUNCTION over a grid, a SUB that stores and swaps, bad
' indices in either place, and arrays of other shapes given for them.
DIM g(5, 6), one(5), three(2, 2, 2)
FUNCTION cell(a(), x, y)
  RETURN a(x, y)
END FUNCTION
FUNCTION around(a(), x, y)
  RETURN cell(a, x - 1, y) + cell(a, x + 1, y) + a(x, y - 1) + a(x, y + 1)
END FUNCTION
SUB fill(a(), k)
  LOCAL i, j
  IF k < 0 THEN fill(a, -k): EXIT SUB
  FOR i = 0 TO 5
    FOR j = 0 TO 6
      a(i, j) = i * 10 + j + k
    NEXT j
  NEXT i
END SUB
SUB turn(a(), x, y)
  SWAP a(x, y), a(y, x)
  a(0, 0) = a(0, 0) + 1
END SUB
fill(g, -100)
s = 0
FOR i = 1 TO 4
  FOR j = 1 TO 5
    s = s + around(g, i, j) - cell(g, i, j)
  NEXT j
NEXT i
PRINT s; g(5, 6); g(0, 0)
' expect:  7680  156  100
FOR i = 1 TO 5
  turn(g, i, 1)
NEXT i
PRINT g(1, 5); g(5, 1); g(0, 0)
' expect:  151  115  105
' An index out of range, first or second, on a late call.
FOR r = 1 TO 2
  TRY
    FOR k = 4 TO 7
      IF r = 1 THEN s = cell(g, k, 2) ELSE s = cell(g, 2, k)
    NEXT k
  CATCH
    PRINT ERR$; k; s
  END TRY
NEXT r
' expect: Index 6 out of range for array A (0 TO 5) 6  152
' expect: Index 7 out of range for array A (0 TO 6) 7  126
TRY
  FOR k = 4 TO 6
    turn(g, k, 0)
  NEXT k
CATCH
  PRINT ERR$; k; g(0, 0); g(0, 5)
END TRY
' expect: Index 6 out of range for array A (0 TO 5) 6  107  150
' Arrays of one and three dimensions.
FOR r = 1 TO 2
  TRY
    IF r = 1 THEN PRINT cell(one, 1, 1) ELSE PRINT cell(three, 1, 1)
  CATCH
    PRINT ERR$
  END TRY
NEXT r
' expect: Too many indices for array A
' expect: Too few indices for array A
