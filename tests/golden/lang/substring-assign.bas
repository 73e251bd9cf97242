' Assignments to substrings: the same number of bytes (in place), more or
' fewer, characters of more than one byte, ranges before, across and past
' the ends, and reads of the text between them that remember what they
' measured (LEN, MID$, INSTR, appends).
t$ = STRING$(200, "a")
FOR i = 1 TO 200 STEP 7
  t$(i:i) = "X"
  IF MID$(t$, i, 1) <> "X" THEN PRINT "lost at"; i
NEXT i
PRINT LEN(t$); INSTR(t$, "X"); INSTR(150, t$, "X"); MID$(t$, 190, 11)
' expect:  200  1  155 XaaaaaaXaaa
FOR i = 1 TO 200 STEP 11
  t$(i:i) = "é"
  c = c + LEN(t$) + INSTR(t$, "é")
NEXT i
PRINT c; LEN(t$); MID$(t$, 1, 14)
' expect:  3819  200 éaaaaaaXaaaéaa
FOR i = 1 TO 50 STEP 5
  t$(i:i + 1) = "¤"
  t$ = t$ + "z"
  t$(LEN(t$):LEN(t$)) = "Z"
NEXT i
PRINT LEN(t$); RIGHT$(t$, 12); MID$(t$, 1, 20)
' expect:  200 éaZZZZZZZZZZ¤aaaa¤aaaé¤Xaaa¤aXéa
u$ = "hello"
u$(0:2) = "J": PRINT u$
' expect: Jllo
u$(3:2) = "--": PRINT u$
' expect: Jl--lo
u$(10:12) = "!": PRINT u$
' expect: Jl--lo!
u$(-5:-1) = "<": PRINT u$
' expect: <Jl--lo!
u$(2:100) = "": PRINT u$
' expect: <
u$(1:1) = "": PRINT "["; u$; "]"
' expect: []
v$ = "": v$(1:1) = "": PRINT "["; v$; "]"
' expect: []
v$(1:5) = "ok": PRINT v$
' expect: ok
DIM w$(2)
w$(1) = STRING$(40, "q")
FOR i = 1 TO 40
  w$(1)(i:i) = CHR$(65 + i MOD 26)
NEXT i
PRINT w$(1); LEN(w$(1))
' expect: BCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNO 40 
s$ = "日本語テキスト"
FOR i = 1 TO 7
  s$(i:i) = MID$("abcdefg", i, 1)
  PRINT s$; LEN(s$);
NEXT i
PRINT
' expect: a本語テキスト 7 ab語テキスト 7 abcテキスト 7 abcdキスト 7 abcdeスト 7 abcdefト 7 abcdefg 7 
