' APPEND of texts to a list of texts in compiled loops: pieces and joins of
' them, empty texts, characters of more than one byte, and the errors of a
' list of two dimensions or one that SORT works on, each where it is met.
DIM w$(0)
s$ = "héllo wörld"
FOR i = 1 TO 12
  APPEND(w$, MID$(s$, i, 2))
  APPEND(w$, "#" + STR$(i) + CHR$(64 + i))
  APPEND(w$, LEFT$(s$, i MOD 3))
NEXT i
PRINT SIZE(w$); "["; w$(1); "]["; w$(2); "]["; w$(3); "]["; w$(34); "]["; w$(36); "]"
' expect:  37 [hé][#1A][h][][]
c = 0
FOR i = 1 TO SIZE(w$) - 1
  c = c + LEN(w$(i))
NEXT i
PRINT c; JOIN$(w$, "|")
' expect:  72 |hé|#1A|h|él|#2B|hé|ll|#3C||lo|#4D|h|o |#5E|hé| w|#6F||wö|#7G|h|ör|#8H|hé|rl|#9I||ld|#10J|h|d|#11K|hé||#12L|
DIM g$(2, 2)
TRY
  FOR i = 1 TO 3
    IF i < 3 THEN APPEND(w$, "z") ELSE APPEND(g$, "z")
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; SIZE(w$)
' expect: APPEND works on a list with one dimension - G$ has 2 at 22  39 
END TRY
FUNCTION cmp(a$, b$)
  APPEND(w$, "in")
  RETURN LEN(a$) - LEN(b$)
END FUNCTION
TRY
  SORT(w$, "cmp")
CATCH
  PRINT ERR$; " at"; ERRLINE; SIZE(w$)
' expect: W$ cannot change while SORT is working on it - change it after SORT has finished at 29  39 
END TRY
