' Elements of an array whose name ends in $ start as empty strings.
DIM w$(3)
w$(1) = "x"
PRINT LEN(w$(1)); w$(1); LEN(w$(2))   ' expect:  1 x 0
DIM g$(1, 2)
PRINT "[" + g$(1, 2) + "]"             ' expect: []
REDIM PRESERVE w$(5)
PRINT w$(1); LEN(w$(5))                ' expect: x 0
