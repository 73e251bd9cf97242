' s$ = s$ + text appends in place: the result is what reading s$, joining
' and storing gives, with the text being s$ itself, a piece of it, or a
' call that changes s$; an error leaves s$ as it was.
s$ = ""
FOR i = 1 TO 300
  s$ = s$ + CHR$(65 + i MOD 26)
NEXT i
PRINT LEN(s$); MID$(s$, 1, 5); MID$(s$, 296)   ' expect:  300 BCDEFKLMNO
t$ = s$
s$ = s$ & "!"
PRINT LEN(t$); LEN(s$); RIGHT$(t$, 2); RIGHT$(s$, 2)   ' expect:  300  301 NOO!
a$ = "ab"
FOR i = 1 TO 4
  a$ = a$ + a$
NEXT i
PRINT a$                                    ' expect: abababababababababababababababab
a$ = "abcdef"
a$ = a$ + MID$(a$, 2, 3)
a$ = a$ + LEFT$(a$, 1) + "|"
PRINT a$                                    ' expect: abcdefbcda|
e$ = ""
e$ = e$ + ""
PRINT LEN(e$); e$ = ""                      ' expect:  0  1
e$ = e$ + "x"
PRINT e$                                    ' expect: x
' The text is evaluated before s$ changes: a call that assigns s$ sees it
' whole, and the result joins what s$ was when it was read.
g$ = "old"
g$ = g$ + change$("+")
PRINT g$                                    ' expect: old+
g$ = "old"
g$ = g$ + MID$(change$("#"), 1)
PRINT g$                                    ' expect: old#
' Errors while the text is evaluated or joined leave s$ as it was.
s$ = "keep"
TRY
  s$ = s$ + CHR$(0)
CATCH
  PRINT ERR$                                ' expect: CHR$: character code must be an integer 1-1114111 (Unicode)
END TRY
n = 5
TRY
  s$ = s$ + ABS(n)
CATCH
  PRINT ERR$                                ' expect: Cannot add a number to a string (convert with STR$ or VAL)
END TRY
TRY
  s$ = s$ & INT(n)
CATCH
  PRINT ERR$                                ' expect: Operator & joins only strings (convert numbers with STR$)
END TRY
TRY
  s$ = s$ + MID$(s$, 1 / 0)
CATCH
  PRINT ERR$                                ' expect: Division by zero
END TRY
PRINT s$                                    ' expect: keep
' Through a reference parameter, to a variable and to an array element.
DIM w$(3)
w$(2) = "el"
x$ = "va"
CALL bang(x$)
CALL bang(w$(2))
CALL bang(w$(2))
PRINT x$; " "; w$(2)                        ' expect: va! el!!
' Inside a procedure: a name it does not have is the main program's.
CALL more
PRINT s$                                    ' expect: keep-more
' An array named without an index.
TRY
  w$ = w$ + "x"
CATCH
  PRINT ERR$                                ' expect: W$ is an array - give an index
END TRY
END

FUNCTION change$(c$)
  g$ = "changed"
  RETURN c$
END FUNCTION

SUB bang(r$)
  r$ = r$ + "!"
END SUB

SUB more
  s$ = s$ + "-more"
END SUB
