' An error raised while a LET's value is being made, with part of it made
' (the left side of a join, a FUNCTION's text), is caught by a TRY around
' the LET, inside a FUNCTION that another LET is calling, or several calls
' away; the values of the LETs that go on are whole after it.
a$ = "left"
c = 0
FOR i = 1 TO 4
  TRY
    b$ = a$ + STR$(i) + bad$(i)
  CATCH
    c = c + 1
  END TRY
NEXT i
PRINT c; b$                                       ' expect:  2 left4ok
' The outer LET's left side waits while the FUNCTION catches its own error.
w$ = a$ + "+" + inner$(3) + "+" + a$
PRINT w$                                          ' expect: left+caught3+left
' An error several calls away, caught outside all of them.
TRY
  t$ = a$ + deep$(5)
CATCH
  PRINT ERR$                                      ' expect: deep at0
END TRY
PRINT t$; "|"; LEN(a$)                            ' expect: | 4
' The value is made before the target's index: a FUNCTION giving the index
' catches an error of its own while the value waits, or raises one.
DIM arr$(5)
arr$(idx(2)) = a$ + "x"
PRINT arr$(2)                                     ' expect: leftx
TRY
  arr$(idx(-1)) = a$ + "y"
CATCH
  PRINT ERR$; "["; arr$(1); "]"                   ' expect: negative[]
END TRY
' A number's LET with a text made on the way.
TRY
  n = LEN(a$ + a$) + 1 / 0
CATCH
  PRINT ERR$; n                                   ' expect: Division by zero 0
END TRY
' Many errors caught in a row, with texts pending in nested LETs.
c = 0
FOR i = 1 TO 300
  TRY
    z$ = a$ + again$(i MOD 5)
  CATCH
    c = c + 1
  END TRY
NEXT i
PRINT c; z$                                       ' expect:  60 leftagain4
END

FUNCTION bad$(k)
  IF k MOD 2 = 1 THEN ERROR "odd"
  bad$ = "ok"
END FUNCTION

FUNCTION inner$(k)
  LOCAL r$
  TRY
    r$ = "never" + bad$(k)
  CATCH
    r$ = "caught" + STR$(k)
  END TRY
  inner$ = r$
END FUNCTION

FUNCTION deep$(k)
  LOCAL s$
  IF k = 0 THEN ERROR "deep at" + STR$(k)
  s$ = "level" + deep$(k - 1)
  deep$ = s$
END FUNCTION

FUNCTION again$(k)
  LOCAL u$
  u$ = "again" + STR$(k) + inner$(k)
  IF k = 0 THEN ERROR "zero"
  again$ = "again" + STR$(k)
END FUNCTION

FUNCTION idx(k)
  LOCAL r
  TRY
    r = 10 / (k - k)
  CATCH
    r = k
  END TRY
  IF k < 0 THEN ERROR "negative"
  idx = r
END FUNCTION
