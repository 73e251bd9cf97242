' SWAP of two numbers (variables, elements, fields) runs from a compiled
' form after its first run, also in a tight FOR body. Texts, records and a
' side that is not a number any more must still be exec's, with its errors,
' and a SWAP with the loop variable must move the loop on.
TYPE P
  x
  y
END TYPE
DIM q(3) AS P
DIM a(5)
FOR k = 1 TO 5: a(k) = 10 * k: NEXT k
FOR k = 1 TO 4
  SWAP a(k), a(k + 1)
NEXT k
PRINT a(1); a(2); a(5)                       ' expect:  20  30  10
u = 1: v = 2
FOR k = 1 TO 3
  q(k).x = k
  SWAP q(k).x, q(k).y
  SWAP u, v
NEXT k
PRINT q(1).x; q(1).y; q(3).y; u; v           ' expect:  0  1  3  2  1
s$ = "a": t$ = "b"
SWAP s$, t$
PRINT s$; t$                                 ' expect: ba
DIM r AS P
w = 5
FOR k = 1 TO 3
  IF k = 3 THEN w = r
  TRY
    SWAP w, u
    PRINT w; u;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                                        ' expect:  2  5  5  2 [SWAP: both must be numbers, both strings or both the same structure]
n = 0
FOR k = 1 TO 10
  n = n + 1
  SWAP k, limit
NEXT k
PRINT n; k; limit                            ' expect:  20  11  10
