' One element or field node run again after the program changed what it
' names: the array REDIMmed (smaller, more dimensions), emptied by REMOVE,
' grown by APPEND, hidden by a LOCAL array; indices that are not whole, too
' large to be a number, or text; one field node on records of two TYPEs, on
' elements REDIMmed AS another TYPE, and on a field that is an array; SWAP
' and reference parameters on elements; two indices.
TYPE Pt
  x, y
END TYPE
TYPE Other
  y, z, x
END TYPE
TYPE Holder
  x(2)
END TYPE
DIM a(3)
FOR c = 1 TO 7
  TRY
    SELECT CASE c
    CASE 2: REDIM a(1)
    CASE 3: REDIM a(1, 1)
    CASE 4: REDIM a(2 TO 4)
    CASE 5: REDIM a(): APPEND(a, 1): x = REMOVE(a, 0)
    CASE 6: FOR k = 1 TO 20: APPEND(a, k): NEXT k
    CASE ELSE
    END SELECT
    i = 1
    a(i) = c * 10
    a(i + 1) = a(i) + 1
    PRINT c; a(i); a(i + 1)
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1  10  11
' expect:  2 Index 2 out of range for array A (0 TO 1)
' expect:  3 Too few indices for array A
' expect:  4 Index 1 out of range for array A (2 TO 4)
' expect:  5 The list A is empty - APPEND adds to it
' expect:  6  60  61
' expect:  7  70  71
DIM b(3)
h = 1.5
b(h) = 5: b(h + 1) = 6: b(-0.4) = 7
PRINT b(2); b(3); b(0)          ' expect:  5  6  7
big = 1E300
s$ = "2"
FOR c = 1 TO 3
  TRY
    SELECT CASE c
    CASE 1: PRINT b(big * big)
    CASE 2: b(big * 1) = 1
    CASE 3: PRINT b(s$)
    END SELECT
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1 Overflow or invalid numeric operation
' expect:  2 Index 9223372036854775807 out of range for array B (0 TO 3)
' expect:  3 Expected a number, found a string
b(1) = 3
CALL hide(1)
CALL hide(0)
PRINT b(1)                      ' expect:  100  103  200
' Two indices: not whole, out of range, the array REDIMmed to other shapes, SWAP.
DIM g$(2, 3)
FOR c = 1 TO 7
  TRY
    i = 1: j = 2
    SELECT CASE c
    CASE 2: j = 2.5
    CASE 3: j = 4
    CASE 4: REDIM g$(3)
    CASE 5: REDIM g$(1, 2, 3)
    CASE 6: REDIM g$(1 TO 2, 2 TO 3)
    CASE 7: FOR m = 1 TO 3: SWAP g$(i, j), g$(i + 1, j + 1): NEXT m
    CASE ELSE
    END SELECT
    g$(i, j) = g$(i, j) + STR$(c)
    PRINT c; g$(i, j); "/"; g$(2, 3)
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1 1/
' expect:  2 2/
' expect:  3 Index 4 out of range for array G$ (0 TO 3)
' expect:  4 Too many indices for array G$
' expect:  5 Too few indices for array G$
' expect:  6 6/
' expect:  7 7/6
' One APPEND and SIZE node on a list that a LOCAL list hides in some calls.
DIM l()
CALL addto(0)
CALL addto(1)
CALL addto(0)
PRINT SIZE(l)                   ' expect:  1  1  2  2
' One field node, records of two TYPEs with the field at different positions
' (read back by nodes that only ever saw the second TYPE).
CALL showx(1)
CALL showx(0)
CALL showx(1)
PRINT                           ' expect:  6  0  0  0  5  6  0
DIM r(2) AS Pt
FOR c = 1 TO 4
  TRY
    IF c = 2 THEN REDIM r(2) AS Other
    IF c = 3 THEN REDIM r(2) AS Holder
    IF c = 4 THEN REDIM r(2) AS Pt
    r(1).x = c
    IF c = 2 THEN PRINT c; r(1).y; r(1).z; r(1).x ELSE PRINT c; r(1).x; r(1).y
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1  1  0
' expect:  2  0  0  2
' expect:  3 Field X is an array - give an index
' expect:  4  4  0
' The same through a record inside a record: the inner TYPE changes with the outer one.
TYPE OutA
  in AS Pt
END TYPE
TYPE OutB
  in AS Other
  k
END TYPE
DIM w(1) AS OutA
FOR c = 1 TO 3
  IF c = 2 THEN REDIM w(1) AS OutB
  IF c = 3 THEN REDIM w(1) AS OutA
  w(1).in.x = c
  IF c = 2 THEN PRINT w(1).in.y; w(1).in.z; w(1).in.x; w(1).k; ELSE PRINT w(1).in.x; w(1).in.y;
NEXT c
PRINT                           ' expect:  1  0  0  0  2  0  3  0
' Located elements (SWAP, a reference parameter) run again after a change:
' a LOCAL array of the same name, REDIM, an index out of range or too large.
DIM s(3)
FOR k = 0 TO 3: s(k) = k: NEXT k
FOR c = 1 TO 5
  TRY
    i = 1
    SELECT CASE c
    CASE 2: CALL hide2
    CASE 3: REDIM PRESERVE s(1)
    CASE 4: i = big
    CASE 5: SWAP s(big * big), s(0)
    CASE ELSE
    END SELECT
    SWAP s(i - 1), s(i)
    CALL bump(s(i - 1))
    PRINT c; s(0); s(1)
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1  101  0
' expect:  0  107  2  100  101
' expect:  3  201  100
' expect:  4 Index 9223372036854775807 out of range for array S (0 TO 1)
' expect:  5 Overflow or invalid numeric operation
END

SUB hide(local_one)
  IF local_one THEN LOCAL b(1)
  b(1) = 100 + b(1)
  PRINT b(1);
  b(1) = 200
END SUB

EXTERNAL SUB showx(k)
  IF k THEN DIM v AS Pt ELSE DIM v AS Other
  v.x = k + 5
  IF k THEN PRINT v.x; v.y; ELSE PRINT v.y; v.z; v.x;
END SUB

SUB hide2
  LOCAL s(1)
  s(0) = 7
  SWAP s(0), s(1)
  CALL bump(s(1))
  PRINT s(0); s(1);
END SUB

SUB bump(x)
  x = x + 100
END SUB

SUB addto(own)
  IF own THEN LOCAL l()
  APPEND(l, own)
  PRINT SIZE(l);
END SUB
