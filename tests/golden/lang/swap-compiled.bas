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
' Records of one TYPE trade places from the compiled form too: elements in a
' tight loop, two record variables, then a record of another TYPE and a
' number met on late passes, and a variable that becomes a record.
TYPE Q
  x
END TYPE
DIM rs(6) AS P, qs(6) AS Q
FOR k = 1 TO 6: rs(k).x = k: rs(k).y = -k: NEXT k
FOR k = 1 TO 3
  SWAP rs(k), rs(7 - k)
NEXT k
FOR k = 1 TO 6: PRINT rs(k).x; rs(k).y;: NEXT k
PRINT                                        ' expect:  6 -6  5 -5  4 -4  3 -3  2 -2  1 -1
DIM r2 AS P
r.x = 7: r2.x = 8
FOR k = 1 TO 3: SWAP r, r2: NEXT k
PRINT r.x; r2.x                              ' expect:  8  7
FOR k = 1 TO 6
  TRY
    IF k < 5 THEN SWAP rs(k), rs(k + 1) ELSE SWAP rs(k), qs(k)
    PRINT rs(k).x;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                                        ' expect:  5  4  3  2 [SWAP: both must be numbers, both strings or both the same structure][SWAP: both must be numbers, both strings or both the same structure]
FOR k = 1 TO 3
  TRY
    IF k = 3 THEN w = rs(1) ELSE SWAP w, u
    SWAP rs(k), w
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                                        ' expect: [SWAP: both must be numbers, both strings or both the same structure][SWAP: both must be numbers, both strings or both the same structure]
