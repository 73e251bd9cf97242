' A record element passed by reference: its fields are read and written
' through the parameter while the SUB grows the array (the elements move),
' replaces the element, or removes it (the index error then).
TYPE Rec
  v
  tag$
END TYPE
DIM recs(3) AS Rec
DIM one AS Rec
one.v = 7
FOR i = 0 TO 3: recs(i).v = i * 10: NEXT i
FOR k = 1 TO 5
  CALL bump(recs(2), k)
  PRINT recs(2).v;
NEXT k
PRINT SIZE(recs)                         ' expect:  44  95  8  29  74  104
TRY
  CALL drop(recs(3))
CATCH
  PRINT ERR$                             ' expect: Index 3 out of range for array RECS (0 TO 1)
END TRY
PRINT recs(1).v                          ' expect:  31
END
SUB bump(p AS Rec, k)
  p.v = p.v + k
  DIM extra AS Rec
  extra.v = -1
  FOR j = 1 TO 20
    APPEND(recs, extra)
  NEXT j
  p.v = p.v * 2 + k
  IF k = 3 THEN recs(2) = one
  p.v = p.v + 1
END SUB
SUB drop(p AS Rec)
  p.v = p.v + 1
  recs(1).v = p.v
  REDIM PRESERVE recs(1)
  p.v = p.v + 1
END SUB
