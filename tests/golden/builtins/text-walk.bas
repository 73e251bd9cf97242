' MID$ far into long texts, one character at a time: the ASCII start of a
' text is measured once per block. Results must stay the built-in's when the
' text is replaced (also by one of the same size, with other characters),
' grows, holds non-ASCII characters, or when two texts take turns; the same
' for LEN of a text that grows by appending.
a$ = STRING$(100, "a") + "b" + STRING$(100, "c")
b$ = STRING$(60, "x") + "é" + STRING$(60, "y")
sa = 0: sb = 0
FOR i = 1 TO 202
  c$ = MID$(a$, i, 1)
  d$ = MID$(b$, i, 2)
  sa = sa + ASC(c$ + " ")
  IF d$ <> "" THEN sb = sb + ASC(d$) + LEN(d$)
NEXT i
PRINT sa; sb                             ' expect:  19730  14934
FOR k = 1 TO 3
  IF k = 1 THEN a$ = STRING$(100, "a") + "Z" + STRING$(100, "c")
  IF k = 2 THEN a$ = STRING$(100, "é") + "Z" + STRING$(100, "c")
  IF k = 3 THEN a$ = STRING$(100, "q") + "Z" + STRING$(150, "€")
  PRINT MID$(a$, 101, 1); MID$(a$, 99, 3); LEN(MID$(a$, 150, 200)); " ";
  a$ = a$ + "!!"
  PRINT MID$(a$, LEN(a$) - 2, 5)
NEXT k                                   ' expect: ZaaZ 52  c!!
                                         ' expect: ZééZ 52  c!!
                                         ' expect: ZqqZ 102  €!!
t$ = ""
FOR i = 1 TO 300
  t$ = t$ + CHR$(65 + i MOD 26)
  IF i MOD 100 = 0 THEN PRINT MID$(t$, i - 2, 3); MID$(t$, 50, 1);
NEXT i
PRINT                                    ' expect: UVWYQRSYMNOY
PRINT MID$(t$ + "é" + t$, 301, 3); MID$(t$ + "é" + t$, 40, 2) ' expect: éBCOP
s$ = ""
n = 0
DO WHILE LEN(s$) < 300
  s$ = s$ + CHR$(97 + n MOD 26)
  n = n + 1
  IF n = 150 THEN s$ = s$ + "é€"
LOOP
PRINT n; LEN(s$); LEN(s$ + "ü")           ' expect:  298  300  301
t$ = STRING$(100, "x")
PRINT LEN(t$);
t$ = STRING$(99, "y") + "é"
PRINT LEN(t$);
t$ = t$ + STRING$(50, "z")
PRINT LEN(t$); LEN(MID$(t$, 90)); LEN("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaé") ' expect:  100  100  150  61  81
