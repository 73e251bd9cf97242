' Elements of two-dimensional arrays in compiled statements: lower bounds,
' indices that round, texts, and the errors of the tree walk.
DIM g(-1 TO 2, 3), n$(2, 2)
FOR i = -1 TO 2
  FOR j = 0 TO 3
    g(i, j) = i * 10 + j
  NEXT j
NEXT i
s = 0
FOR i = -1 TO 2
  FOR j = 1 TO 3
    s = s + g(i, j - 1) * g(i, j) + g(i + 0.4, 3.6 - 1)
  NEXT j
NEXT i
PRINT s; g(-1, 0); g(2, 3)                 ' expect:  2108 -10  23
FOR i = 0 TO 2
  FOR j = 0 TO 2
    n$(i, j) = CHR$(65 + i) + CHR$(97 + j)
  NEXT j
NEXT i
c = 0
FOR i = 0 TO 2
  FOR j = 0 TO 2
    IF n$(i, j) < n$(j, i) THEN c = c + 1
  NEXT j
NEXT i
PRINT c; n$(2, 1)                          ' expect:  3 Cb
DIM one(5)
TRY
  FOR i = 1 TO 3
    one(i) = one(i, 1)
  NEXT i
CATCH
  PRINT ERR$; ERRLINE                      ' expect: Too many indices for array ONE 31
END TRY
TRY
  FOR j = 0 TO 5
    s = s + g(2, j)
  NEXT j
CATCH
  PRINT ERR$; ERRLINE; j                   ' expect: Index 4 out of range for array G (0 TO 3) 38  4
END TRY
TRY
  FOR i = 2 TO -3 STEP -1
    g(i, 0) = 1
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i                   ' expect: Index -2 out of range for array G (-1 TO 2) 45 -2
END TRY
