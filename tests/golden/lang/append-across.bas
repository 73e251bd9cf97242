' Appends to a text whose growth is remembered between them, with other
' statements in between that replace, swap, pass on or free the text, and
' chains of joins appended at once, with their errors.
DIM w$(5)
FOR i = 1 TO 5: w$(i) = CHR$(64 + i): NEXT i
s$ = ""
t$ = ""
FOR i = 1 TO 40
  s$ = s$ + w$(i MOD 5 + 1) + "-"
  x$ = STRING$(LEN(s$), "é")
  IF i MOD 10 = 0 THEN SWAP s$, t$
  IF i = 25 THEN s$ = x$
  IF i = 33 THEN CALL redo(s$)
  t$ = t$ & "." & w$(1)
NEXT i
PRINT LEN(s$); LEN(t$); LEFT$(s$, 6); RIGHT$(s$, 6); RIGHT$(t$, 5) ' expect:  80  82 éééééé.A.A.A-A-.A
u$ = "ab"
u$ = u$ + u$ + "c" + u$
PRINT u$                                 ' expect: ababcab
k = 0
TRY
  u$ = u$ & "x" & CHR$(k) & "y"
CATCH
  PRINT ERR$; " "; u$                   ' expect: CHR$: character code must be an integer 1-1114111 (Unicode) ababcab
END TRY
v$ = ""
v$ = v$ + "" + ""
PRINT "["; v$; "]"; LEN(v$)              ' expect: [] 0
END
SUB redo(a$)
  a$ = a$ + "<" + LEFT$(a$, 2) + ">"
  a$ = MID$(a$, 3)
END SUB
