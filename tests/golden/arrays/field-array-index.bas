' An array field with an index, run again after the program changed what it
' names: the list grown by APPEND, the record replaced by an assignment, the
' index moved out of range or not whole; an index that calls a FUNCTION which
' replaces the records (REDIM) or the record that owns the array.
TYPE Bag
  n
  list(2)
END TYPE
DIM b AS Bag
DIM c AS Bag
DIM r(2) AS Bag
i = 1
FOR k = 1 TO 6
  TRY
    SELECT CASE k
    CASE 2: APPEND(b.list, 7)
    CASE 3: c.list(1) = 33: b = c
    CASE 4: i = 3
    CASE 5: i = 1.5
    CASE 6: i = 9
    CASE ELSE
    END SELECT
    b.list(i) = b.list(i) + k
    r(1).list(i) = k * 10
    PRINT k; b.list(i); r(1).list(i); SIZE(b.list)
  CATCH
    PRINT k; ERR$
  END TRY
NEXT k
' expect:  1  1  10  3
' expect:  2  3  20  4
' expect:  3  36  30  3
' expect:  4 Index 3 out of range for array LIST (0 TO 2)
' expect:  5  5  50  3
' expect:  6 Index 9 out of range for array LIST (0 TO 2)
r(2).list(0) = 5
PRINT r(2).list(0); r(pick()).list(0); r(2).list(pick() - 2)   ' expect:  5  8  8
DIM q AS Bag
q.list(1) = 1
PRINT q.list(grow())            ' expect:  22
b.n = 4
PRINT b.n(1)                    ' expect error: Field N is not an array
END

FUNCTION pick()
  REDIM r(3) AS Bag
  r(2).list(0) = 8
  pick = 2
END FUNCTION

FUNCTION grow()
  DIM z AS Bag
  z.list(2) = 22
  q = z
  grow = 2
END FUNCTION
