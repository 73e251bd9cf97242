' LINE INPUT # over the shapes of lines (carriage returns, a
' long line, empty lines, a last line without its line feed) into every kind
' of target, and VAL of a piece of a line, read where it is.
OPEN "lines.txt" FOR OUTPUT AS #1
PRINT #1, "12,first"
PRINT #1, ""
PRINT #1, "a" + CHR$(13) + "b" + CHR$(13)
PRINT #1, "cut" + CHR$(13) + "x"
PRINT #1, STRING$(700, "z") + "!"
PRINT #1, "  -7 ,neg"
PRINT #1, "last";
CLOSE #1
TYPE Row
  t$
END TYPE
DIM r AS Row
DIM rows$(3)
OPEN "lines.txt" FOR INPUT AS #1
LINE INPUT #1, a$
LINE INPUT #1, rows$(1)
LINE INPUT #1, r.t$
LINE INPUT #1, b$, c$
PRINT a$; "|"; rows$(1); "|"; LEN(r.t$); r.t$; "|"; b$; LEN(c$); RIGHT$(c$, 2)   ' expect: 12,first|| 2 ab|cutx 701 z!
d$ = "keep"
e$ = d$
LINE INPUT #1, d$
PRINT VAL(LEFT$(a$, INSTR(a$, ",") - 1)) + VAL(LEFT$(d$, INSTR(d$, ",") - 1)); e$   ' expect:  5 keep
LINE INPUT #1, d$
PRINT d$; EOF(1)   ' expect: last 1
TRY
  LINE INPUT #1, d$
CATCH
  PRINT ERR$; "|"; d$   ' expect: End of file on channel #1|last
END TRY
CLOSE #1
DIM t$(9)
t$(0) = "123456789012345": t$(1) = "1234567890123456": t$(2) = "-0": t$(3) = " +42 "
t$(4) = "1e3": t$(5) = "&HFF": t$(6) = "  ": t$(7) = "4.5": t$(8) = "12 3": t$(9) = "7x"
FOR i = 0 TO 9
  TRY
    PRINT VAL(LEFT$(t$(i) + "#", LEN(t$(i)))); 1 / VAL(t$(i))
  CATCH
    PRINT i; ERR$
  END TRY
NEXT i
' expect:  123456789012345  8.10000007290005E-15
' expect:  1.23456789012346E+15  8.10000007290001E-16
' expect:  0  2 Division by zero
' expect:  42  0.0238095238095238
' expect:  1000  0.001
' expect:  255  0.00392156862745098
' expect:  0  6 Division by zero
' expect:  4.5  0.222222222222222
' expect:  8 VAL: "12 3" is not a number
' expect:  9 VAL: "7x" is not a number
PRINT VAL(LEFT$(STRING$(200, "0") + "5x", 201)); VAL(MID$("ab-12", 3))   ' expect:  5 -12
