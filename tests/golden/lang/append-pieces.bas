' Appends whose pieces are texts, CHR$ and MID$ of numbers that need no
' call: each runs in a loop, so that the loop runs them its quick way, and
' the result is what joining and storing gives.
src$ = "añb€c"
m$ = ""
FOR k = 1 TO 2
  m$ = m$ + MID$(src$, 0, 2) + "|" + MID$(src$, 2.5, 1.5)
  m$ = m$ & MID$(src$, 6, 1) & MID$(src$, 2, 0) & MID$(src$, 5, 1E300)
NEXT k
PRINT m$; LEN(m$)                            ' expect: añ|b€cañ|b€c 12
' Elements and fields as pieces; a chain longer than four pieces.
DIM w$(3)
TYPE Tag
  label$
END TYPE
DIM g AS Tag
g.label$ = "<"
FOR i = 1 TO 3: w$(i) = STRING$(i, "x"): NEXT i
j$ = ""
FOR i = 1 TO 3
  j$ = j$ + g.label$ + w$(i)
  j$ = j$ + "a" + "b" + "c" + "d" + STR$(i)
NEXT i
PRINT j$                                     ' expect: <xabcd1<xxabcd2<xxxabcd3
' A piece of the text itself, while the block grows and moves.
a$ = "ab"
FOR i = 1 TO 6
  a$ = a$ + MID$(a$, 1, LEN(a$)) + CHR$(48 + i)
NEXT i
PRINT LEN(a$); RIGHT$(a$, 4); LEFT$(a$, 5)   ' expect:  191 3456abab1
' Another variable on the left is no append: the target takes the join.
b$ = "keep"
c$ = ""
FOR i = 1 TO 3
  c$ = b$ + CHR$(48 + i)
NEXT i
PRINT b$; " "; c$                            ' expect: keep keep3
' A by-reference parameter grows the caller's variable.
SUB grow(t$, n)
  FOR q = 1 TO n
    t$ = t$ + CHR$(96 + q)
  NEXT q
END SUB
r$ = ">"
grow(r$, 4)
grow(r$, 2)
PRINT r$                                     ' expect: >abcdab
' A piece stored alone: into a variable, an element or a field, from the
' target's own text too; an empty piece leaves the text empty.
DIM cut$(2)
h$ = "0123456789"
FOR i = 1 TO 3
  h$ = MID$(h$, 2, 8)
  cut$(1) = MID$(src$, i, 2)
  g.label$ = CHR$(8363 + i)
  z$ = MID$(h$, 20, 1)
NEXT i
PRINT h$; " "; cut$(1); " "; g.label$; LEN(z$); z$ = ""   ' expect: 345678 b€ ₮ 0  1
' Pieces joined into another text: an element that takes its own text, a
' text of about the old one's size, an empty join, five pieces.
DIM v$(2)
v$(1) = "ab"
y$ = STRING$(30, "y")
FOR i = 1 TO 3
  v$(1) = v$(1) + "-" + v$(1)
  y$ = MID$(src$, i, 2) + STR$(i) + LEFT$(y$, 20)
  v$(2) = MID$(src$, 9, 1) + ""
  x5$ = CHR$(64 + i) + "b" & "c" + RIGHT$(src$, 2) + STR$(-i)
NEXT i
PRINT v$(1); " "; y$; LEN(v$(2)); " "; x5$  ' expect: ab-ab-ab-ab-ab-ab-ab-ab b€3ñb2añ1yyyyyyyyyyyyyy 0  Cbc€c-3
' INSTR of text leaves, with starts before, inside and past the text.
hay$ = STRING$(40, "-") + "é,a,b"
t = 0
FOR i = 1 TO 2
  t = t + INSTR(hay$, ",") + INSTR(43, hay$, ",") + INSTR(0, hay$, "é") + INSTR(2.5, "xyzxyz", "x")
  t = t + INSTR(46, hay$, "") + INSTR(48, hay$, "") + INSTR(-3, hay$, "-") + INSTR(hay$, "zz")
NEXT i
PRINT t; INSTR(43, hay$, ",")                ' expect:  356  44
' INSTR of pieces: a cut of a text is searched from its own start.
t = 0
FOR i = 1 TO 4
  t = t + INSTR(hay$, MID$(",a,b", i, 1)) + INSTR(MID$(hay$, 40, 6), CHR$(44)) + INSTR(2, RIGHT$(hay$, 3), STR$(i MOD 2))
NEXT i
PRINT t                                      ' expect:  184
' LEN and ASC of pieces other than a variable's text.
t = 0
FOR i = 1 TO 3
  t = t + LEN(w$(i)) + ASC(MID$(src$, i + 1, 1)) + LEN(STR$(i / 4)) + ASC(g.label$) + LEN(MID$(src$, i, 9))
NEXT i
PRINT t                                      ' expect:  33830
TRY
  FOR i = 1 TO 9
    t = t + ASC(MID$(src$, i, 1))
  NEXT i
CATCH
  PRINT ERR$; i                              ' expect: ASC needs a non-empty string 6
END TRY
' A bad character code raises on the append's line, with nothing appended
' by the failing pass.
DIM code(5)
FOR i = 1 TO 5: code(i) = 64 + i: NEXT i
code(4) = 0
e$ = ""
TRY
  FOR i = 1 TO 5
    e$ = e$ + CHR$(code(i))
  NEXT i
CATCH
  PRINT ERR$; " "; e$; i                     ' expect: CHR$: character code must be an integer 1-1114111 (Unicode) ABC 4
END TRY
code(4) = 1114112
FOR i = 1 TO 5
  e$ = e$ + CHR$(code(i))                    ' expect error: CHR$: character code must be an integer 1-1114111 (Unicode)
NEXT i
