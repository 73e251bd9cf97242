' Text FUNCTIONs whose RETURNs are joins of pieces run compiled: texts and
' literals, LEFT$, MID$, RIGHT$, CHR$ and STR$, a text default, EXIT FUNCTION and
' the end of the body (no text), text arguments that are elements, pieces and
' long pieces, characters of more than one byte. Those that do not compile (five
' pieces, a result assigned to the name, a number returned, a change of a
' variable, recursion) give the same results, and errors keep their lines.
FUNCTION tag$(s$, n, mark$ = "!")
  IF n > 5 THEN RETURN s$ + mark$
  IF n < 0 THEN EXIT FUNCTION
  IF n = 0 THEN RETURN ""
  RETURN LEFT$(s$, n) + "|" + MID$(s$, n, 2) + RIGHT$(s$, 1)
END FUNCTION
FUNCTION num$(x)
  RETURN "<" + STR$(x) + CHR$(62)
END FUNCTION
FUNCTION five$(a$, b$)
  RETURN a$ + b$ + a$ + b$ + a$
END FUNCTION
FUNCTION own$(x)
  own$ = STR$(x)
  IF x > 2 THEN own$ = "big"
END FUNCTION
FUNCTION none$(x)
  IF x > 0 THEN RETURN "pos"
END FUNCTION
DEF twice$(s$) = s$ + s$
FUNCTION bad$(x)
  IF x > 2 THEN RETURN 5
  RETURN "ok"
END FUNCTION
FUNCTION code$(k)
  RETURN "[" + CHR$(k) + "]"
END FUNCTION
FUNCTION counted$(s$)
  calls = calls + 1
  RETURN s$ + "."
END FUNCTION
FUNCTION self$(n)
  IF n = 0 THEN RETURN ""
  RETURN self$(n - 1) + CHR$(65 + n)
END FUNCTION
DIM w$(3)
w$(1) = "alpha": w$(2) = "äöüß": w$(3) = "a long text of more than forty-eight bytes, to give up on"
t = 0: all$ = ""
FOR i = -2 TO 8
  FOR k = 1 TO 3
    r$ = tag$(w$(k), i)
    t = t + LEN(r$) + LEN(tag$(MID$(w$(k), 2, 60), i, "?"))
    IF i = 3 THEN all$ = all$ + r$ + "/"
  NEXT k
NEXT i
PRINT t; all$                               ' expect:  598 alp|pha/äöü|üßß/a l|lon/
FOR i = 1 TO 4
  PRINT num$(i * 1.5); five$("a", STR$(i)); own$(i); "["; none$(i - 2); "]"; twice$(LEFT$("xyz", i)); self$(i)
NEXT i
' expect: <1.5>a1a1a1[]xxB
' expect: <3>a2a2a2[]xyxyBC
' expect: <4.5>a3a3abig[pos]xyzxyzBCD
' expect: <6>a4a4abig[pos]xyzxyzBCDE
FOR i = 1 TO 4
  TRY
    PRINT bad$(i);
  CATCH
    PRINT " "; ERR$; ERRLINE
  END TRY
NEXT i
' expect: okok Function BAD$ returns the wrong type (number/string) 28 
' expect:  Function BAD$ returns the wrong type (number/string) 28 
FOR i = 1 TO 3
  IF counted$(STR$(i)) = "2." THEN PRINT "two";
NEXT i
PRINT calls                                 ' expect: two 3 
FUNCTION deep(n)
  IF n = 0 THEN RETURN LEN(tag$("abcdef", 3))
  RETURN deep(n - 1) + 1
END FUNCTION
FOR i = 1 TO 3
  TRY
    PRINT deep(997 + i);
  CATCH
    PRINT " "; ERR$
  END TRY
NEXT i
' expect:  1005  Recursion too deep (over 1000 calls)
' expect:  Recursion too deep (over 1000 calls)
FOR i = 1 TO 3
  TRY
    PRINT code$(99 - i * 33);
  CATCH
    PRINT " "; ERR$; ERRLINE                ' expect: [B][!] CHR$: character code must be an integer 1-1114111 (Unicode) 32 
  END TRY
NEXT i
