' s$ = s$ + text appends in place: the result is what reading s$, joining
' and storing gives, with the text being s$ itself, a piece of it, or a
' call that changes s$; an error leaves s$ as it was. (The first run of a
' statement takes the general way, so each case runs in a loop.)
s$ = ""
FOR i = 1 TO 300
  s$ = s$ + CHR$(65 + i MOD 26)
NEXT i
PRINT LEN(s$); MID$(s$, 1, 5); MID$(s$, 296)   ' expect:  300 BCDEFKLMNO
t$ = s$
FOR i = 1 TO 2
  s$ = s$ & "!"
NEXT i
PRINT LEN(t$); LEN(s$); RIGHT$(t$, 2); RIGHT$(s$, 3)   ' expect:  300  302 NOO!!
a$ = "ab"
FOR i = 1 TO 4
  a$ = a$ + a$
NEXT i
PRINT a$                                    ' expect: abababababababababababababababab
a$ = "abcdef"
FOR i = 1 TO 3
  a$ = a$ + MID$(a$, i + 1, 2)
NEXT i
PRINT a$                                    ' expect: abcdefbccdde
FOR i = 1 TO 2
  a$ = a$ + LEFT$(a$, i)
NEXT i
PRINT a$                                    ' expect: abcdefbccddeaab
e$ = ""
FOR i = 1 TO 3
  e$ = e$ + ""
NEXT i
PRINT LEN(e$); e$ = ""                      ' expect:  0  1
FOR i = 1 TO 2
  e$ = e$ + "x"
NEXT i
PRINT e$                                    ' expect: xx
' The text is evaluated before s$ changes: a call that assigns s$ sees it
' whole, and the result joins what s$ was when it was read.
FOR i = 1 TO 2
  g$ = "old"
  g$ = g$ + change$("+")
  PRINT g$;
  g$ = "old"
  g$ = g$ + MID$(change$("#"), 1)
  PRINT g$;
NEXT i
PRINT                                       ' expect: old+old#old+old#
' An error while the text is evaluated leaves s$ as it was: the second
' round raises, after the first has appended.
s$ = "keep"
FOR k = 1 TO 0 STEP -1
  TRY
    s$ = s$ + CHR$(65 * k)
  CATCH
    PRINT ERR$                              ' expect: CHR$: character code must be an integer 1-1114111 (Unicode)
  END TRY
NEXT k
FOR k = 1 TO 0 STEP -1
  TRY
    s$ = s$ + MID$(s$, 1 / k, 1)
  CATCH
    PRINT ERR$                              ' expect: Division by zero
  END TRY
NEXT k
PRINT s$                                    ' expect: keepAk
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
PRINT s$                                    ' expect: keepAk
' Through reference parameters, to a variable and to an array element.
DIM w$(3)
w$(2) = "el"
x$ = "va"
CALL bang(x$)
CALL bang(w$(2))
CALL bang(w$(2))
PRINT x$; " "; w$(2)                        ' expect: va!! el!!!!
' Inside a procedure: a name it does not have is the main program's.
CALL more
PRINT s$                                    ' expect: keepAk-more-more
' The same statement in activations where the name means another variable:
' LOCAL in one call and the main program's in the next, and recursion.
g$ = "g"
CALL addto(1)
CALL addto(0)
CALL addto(1)
PRINT                                       ' expect: LLgLLLL
PRINT g$                                    ' expect: gLL
PRINT build$(3)                             ' expect: 33(22(11..)..)..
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
  FOR j = 1 TO 2
    r$ = r$ + "!"
  NEXT j
END SUB

SUB more
  FOR j = 1 TO 2
    s$ = s$ + "-more"
  NEXT j
END SUB

SUB addto(uselocal)
  IF uselocal THEN LOCAL g$
  FOR j = 1 TO 2
    g$ = g$ + "L"
  NEXT j
  PRINT g$;
END SUB

FUNCTION build$(n)
  LOCAL r$
  FOR j = 1 TO 2
    r$ = r$ + STR$(n)
  NEXT j
  IF n > 1 THEN r$ = r$ + "(" + build$(n - 1) + ")"
  FOR j = 1 TO 2
    r$ = r$ + "."
  NEXT j
  RETURN r$
END FUNCTION
