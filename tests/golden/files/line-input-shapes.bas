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

' Line after line into one variable, each longer or shorter than the text
' before it (its length and searches read after each), a copy taken
' between two reads, and lines read into a substring and into a FUNCTION's
' result.
OPEN "lines.txt" FOR OUTPUT AS #1
PRINT #1, STRING$(100, "a") + "é"
PRINT #1, STRING$(90, "b")
PRINT #1, STRING$(120, "c") + "x"
PRINT #1, "short"
PRINT #1, STRING$(70, "d") + "y"
PRINT #1, ""
PRINT #1, "mid"
PRINT #1, "fn line"
CLOSE #1
FUNCTION readone$(ch)
  LINE INPUT #ch, readone$
END FUNCTION
OPEN "lines.txt" FOR INPUT AS #1
FOR i = 1 TO 6
  LINE INPUT #1, l$
  IF i = 2 THEN k$ = l$
  PRINT LEN(l$); INSTR(l$, "x"); INSTR(l$, "y"); RIGHT$(l$, 1); "|"
NEXT i
' expect:  101  0  0 é|
' expect:  90  0  0 b|
' expect:  121  121  0 x|
' expect:  5  0  0 t|
' expect:  71  0  71 y|
' expect:  0  0  0 |
PRINT LEN(k$); LEFT$(k$, 2)   ' expect:  90 bb
s$ = "[----]"
LINE INPUT #1, s$(2:4)
PRINT s$   ' expect: [mid-]
PRINT readone$(1)   ' expect: fn line
CLOSE #1
