' The block an append grew is known until the text is replaced or moved:
' every way of replacing it between two appends gives the text it should.
DATA "from data"
s$ = ""
FOR i = 1 TO 40
  s$ = s$ + "a"
NEXT i
s$ = "bc"
pad$ = "0123456789"
FOR i = 1 TO 3
  s$ = s$ + "d"
NEXT i
PRINT s$                                    ' expect: bcddd
u$ = "u"
SWAP s$, u$
FOR i = 1 TO 3
  u$ = u$ + "e"
  s$ = s$ + "f"
NEXT i
PRINT s$; " "; u$                           ' expect: ufff bcdddeee
READ s$
FOR i = 1 TO 2
  s$ = s$ + "!"
NEXT i
PRINT s$                                    ' expect: from data!!
s$(1:4) = "FROM"
FOR i = 1 TO 2
  s$ = s$ + "?"
NEXT i
PRINT s$                                    ' expect: FROM data!!??
CALL grow(s$)
PRINT s$                                    ' expect: xyzxyz
DIM a$(2)
FOR i = 1 TO 3
  s$ = s$ + "#"
NEXT i
a$(1) = s$
SWAP s$, a$(2)
FOR i = 1 TO 2
  s$ = s$ + "+"
  a$(2) = a$(2) + "-"
NEXT i
PRINT s$; " "; a$(1); " "; a$(2)            ' expect: ++ xyzxyz### xyzxyz###--
r$ = two$
FOR i = 1 TO 3
  r$ = r$ + "."
NEXT i
PRINT r$                                    ' expect: twotwo...
END

SUB grow(t$)
  FOR j = 1 TO 20
    t$ = t$ + "w"
  NEXT j
  t$ = "xyz"
  FOR j = 1 TO 3
    t$ = t$ + ""
  NEXT j
  t$ = t$ + t$
END SUB

FUNCTION two$
  LOCAL w$
  FOR j = 1 TO 2
    w$ = w$ + "two"
  NEXT j
  RETURN w$
END FUNCTION
