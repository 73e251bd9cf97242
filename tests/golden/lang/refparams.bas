' A reference parameter stays with its container and position while the SUB
' grows, shrinks or replaces it; a position that is gone gives the index error.
' Lists here start at 0 (OPTION BASE 0).
TYPE Rec
  v
  tag$
END TYPE
DIM l()
APPEND(l, 1): APPEND(l, 2): APPEND(l, 3)
CALL grow(l(2))
PRINT l(2); SIZE(l)                    ' expect:  99  103
DIM m()
APPEND(m, 5)
TRY
  CALL shrink(m(0))
CATCH
  PRINT ERR$                           ' expect: The list M is empty - APPEND adds to it
END TRY
DIM q()
APPEND(q, 1): APPEND(q, 2)
TRY
  CALL cut(q(1))
CATCH
  PRINT ERR$                           ' expect: Index 1 out of range for array Q (0 TO 0)
END TRY
DIM r AS Rec
DIM other AS Rec
other.v = 40
CALL replace(r.v)
PRINT r.v                              ' expect:  41
FOR k = 1 TO 300
  TRY
    CALL failing(l(1))
  CATCH
  END TRY
NEXT k
PRINT l(1)                             ' expect:  2
END
SUB grow(x)
  FOR i = 1 TO 100
    APPEND(l, i)
  NEXT i
  x = 99
END SUB
SUB shrink(x)
  REMOVE(m, 0)
  x = 1
END SUB
SUB cut(x)
  REDIM PRESERVE q(0)
  x = 5
END SUB
SUB replace(x)
  r = other
  x = x + 1
END SUB
SUB failing(x)
  x = 2
  ERROR "stop here"
END SUB
