' Texts copied from one variable, element or field into another: the old
' block may take the new text in place, and what was measured of it goes.
DIM w$(5)
TYPE Rec
  name$
  n
END TYPE
DIM r(2) AS Rec
long$ = STRING$(100, "a") + "b"
other$ = STRING$(95, "c") + "é" + "d"
t$ = long$
PRINT LEN(t$); INSTR(t$, "b"); MID$(t$, 101, 1)                    ' expect:  101  101 b
s = 0
FOR k = 1 TO 3
  t$ = other$
  s = s + LEN(t$) + INSTR(t$, "d") + INSTR(t$, "b") + ASC(MID$(t$, 97, 1))
  t$ = long$
  s = s + LEN(t$) + INSTR(t$, "b") + ASC(MID$(t$, 101, 1))
NEXT k
PRINT s; t$ = long$                                                ' expect:  1782  1
' A bubble sort of texts: three copies per exchange.
FOR i = 1 TO 5: w$(i) = CHR$(100 - i) + STR$(i): NEXT i
FOR i = 1 TO 4
  FOR j = 1 TO 5 - i
    IF w$(j) > w$(j + 1) THEN
      x$ = w$(j)
      w$(j) = w$(j + 1)
      w$(j + 1) = x$
    END IF
  NEXT j
NEXT i
FOR i = 1 TO 5: PRINT w$(i); "|";: NEXT i
PRINT                                                              ' expect: _5|`4|a3|b2|c1|
x$ = x$
e$ = ""
x$ = e$
PRINT LEN(x$); "["; x$; "]"                                        ' expect:  0 []
r(1).name$ = "first"
r(2).name$ = r(1).name$
r(1).name$ = "a much longer name than before"
PRINT r(1).name$; "|"; r(2).name$                                  ' expect: a much longer name than before|first
w$(1) = r(1).name$
PRINT w$(1)                                                        ' expect: a much longer name than before
k = 9
TRY
  w$(k) = x$
CATCH
  PRINT ERR$                                                       ' expect: Index 9 out of range for array W$ (0 TO 5)
END TRY
TRY
  x$ = w$(k)
CATCH
  PRINT ERR$                                                       ' expect: Index 9 out of range for array W$ (0 TO 5)
END TRY
' A text grown by appends, copied out and replaced by a shorter one.
s$ = "appended"
c$ = ""
FOR i = 1 TO 3
  s$ = s$ + "!"
  u$ = s$
  s$ = "short"
  c$ = c$ + u$ + " " + s$ + STR$(LEN(s$)) + ";"
  s$ = u$
NEXT i
PRINT c$                                                           ' expect: appended! short5;appended!! short5;appended!!! short5;
