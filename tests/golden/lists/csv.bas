' CSVLINE$ writes one CSV dialect; CSVREAD reads it back from a text or a file.
q$ = CHR$(34)
DIM f$() = {"plain", "with space", "end ", " start", "a,b", "say " + q$ + "hi" + q$, ""}
PRINT CSVLINE$(f$)             ' expect: plain,with space,"end "," start","a,b","say ""hi""",
DIM nums() = {1, 2.5, -1E-7}
PRINT CSVLINE$(nums, ";")      ' expect: 1;2.5;-1E-7
' CSVREAD of a text: quoted separators, doubled quotes, text after a closing quote.
n = CSVREAD("a," + q$ + "b,c" + q$ + "," + q$ + "x" + q$ + q$ + "y" + q$ + "z, mid" + q$ + "q", p$)
PRINT n; "["; p$(1); "]["; p$(2); "]["; p$(3); "]["; p$(4); "]"   ' expect:  4 [a][b,c][x"yz][ mid"q]
n = CSVREAD("", p$)
PRINT n; "["; p$(1); "]"       ' expect:  1 []
n = CSVREAD("a;b;", p$, ";")
PRINT n; p$(2); "["; p$(3); "]"   ' expect:  3 b[]
' A text that ends with a line break ends there; CR LF inside becomes CR.
n = CSVREAD("x,y" + CHR$(13) + CHR$(10), p$)
PRINT n; LEN(p$(2))            ' expect:  2  1
n = CSVREAD("x" + CHR$(13) + CHR$(10) + "y", p$)
PRINT n; LEN(p$(1)); ASC(MID$(p$(1), 2, 1))   ' expect:  1  3  13
' Round trip through a text, line breaks and quotes included.
DIM r$() = {"line" + CHR$(10) + "two", "cr" + CHR$(13) + CHR$(10) + "lf", q$ + q$, " ", "é,ü"}
n = CSVREAD(CSVLINE$(r$), back$)
ok = n = 5
FOR i = 1 TO 5
  IF back$(i) <> r$(i - 1) THEN ok = 0
NEXT i
PRINT ok                       ' expect:  1
' Files: a byte-order mark, CR LF line ends, a quoted field across lines.
OPEN "d.csv" FOR OUTPUT AS #1
PRINT #1, CHR$(65279); "h1,h2"; CHR$(13)
PRINT #1, "1," + q$ + "two"
PRINT #1, "lines" + q$ + ",3"
PRINT #1, CSVLINE$(r$)
CLOSE #1
OPEN "d.csv" FOR INPUT AS #1
n = CSVREAD(1, p$)
PRINT n; p$(1); "|"; p$(2)     ' expect:  2 h1|h2
n = CSVREAD(1, p$)
PRINT n; p$(1); "|"; p$(2) = "two" + CHR$(10) + "lines"; "|"; p$(3)   ' expect:  3 1| 1 |3
n = CSVREAD(1, back$)
ok = n = 5
FOR i = 1 TO 5
  IF back$(i) <> r$(i - 1) THEN ok = 0
NEXT i
PRINT ok                       ' expect:  1
' At the end of the file: 0, and the array keeps its content.
n = CSVREAD(1, p$)
PRINT n; p$(1)                 ' expect:  0 1
CLOSE #1
' Errors.
TRY
  n = CSVREAD("a", p$, ";;")
CATCH
  PRINT ERR$                   ' expect: CSVREAD: the separator must be one character (not a quote or a line break)
END TRY
TRY
  n = CSVREAD("a", p$, q$)
CATCH
  PRINT ERR$                   ' expect: CSVREAD: the separator must be one character (not a quote or a line break)
END TRY
TRY
  PRINT CSVLINE$(r$, CHR$(10))
CATCH
  PRINT ERR$                   ' expect: CSVLINE$: the separator must be one character (not a quote or a line break)
END TRY
OPEN "d.csv" FOR APPEND AS #2
TRY
  n = CSVREAD(2, p$)
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel #2 is open for output only 2
END TRY
CLOSE #2
OPEN #3: NAME "rel.dat", CREATE NEWOLD, ORGANIZATION RELATIVE
TRY
  n = CSVREAD(3, p$)
CATCH
  PRINT ERR$                   ' expect: CSVREAD needs a sequential (text) file (channel #3)
END TRY
CLOSE #3
