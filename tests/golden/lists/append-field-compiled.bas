' APPEND to a list that is a field of a record, in compiled loops: a
' record variable, an element of an array of records, a field of a field,
' a record replaced between passes, and the errors of a field that is no
' list or of a record of another TYPE, each on the pass that meets it.
TYPE bag
  items()
  n
END TYPE
TYPE box
  inner AS bag
  tag$
END TYPE
DIM b AS bag, e AS bag, bs(3) AS bag, x AS box
FOR i = 1 TO 10
  APPEND(b.items, i * i)
  APPEND(bs(i MOD 4).items, i)
  APPEND(x.inner.items, -i)
  IF i = 5 THEN b = e
NEXT i
PRINT SIZE(b.items); b.items(0); b.items(4); SIZE(bs(1).items); bs(1).items(2); SIZE(x.inner.items); x.inner.items(9)
' expect:  5  36  100  3  9  10 -10 
s = 0
FOR i = 0 TO 3
  FOR k = 1 TO 100
    APPEND(bs(i).items, k + i)
  NEXT k
  s = s + SIZE(bs(i).items) + bs(i).items(SIZE(bs(i).items) - 1)
NEXT i
PRINT s
' expect:  816 
TRY
  FOR i = 1 TO 5
    IF i < 4 THEN APPEND(b.items, i) ELSE APPEND(b.n, i)
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; SIZE(b.items)
' expect: APPEND needs a list (an array name) first, e.g. APPEND(names$, ...) at 33  8 
END TRY
TYPE other
  items()
END TYPE
DIM o AS other, v(2)
TRY
  FOR i = 1 TO 4
    APPEND(bs(1).items, i)
    IF i = 2 THEN bs(1) = o
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; SIZE(bs(1).items)
' expect: Cannot assign a OTHER to BS (it is a BAG) at 46  105 
END TRY
