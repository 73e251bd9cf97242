' SUBs with text parameters run compiled when their bodies only read the
' texts: arguments that are variables, elements, fields, literals and pieces,
' a text default, a text passed on to a SUB and a FUNCTION, recursion over a
' piece, and a long piece; a SUB that changes its text parameter changes the
' caller's variable, and a number given for a text is the tree walk's error.
TYPE Rec
  label$
END TYPE
SUB count(w$, n, tag$ = "b")
  total = total + LEN(w$) * n
  IF LEFT$(w$, 1) = tag$ THEN hits = hits + 1
  IF INSTR(w$, "a") > 0 THEN withA = withA + 1
END SUB
FUNCTION twice(s$)
  RETURN LEN(s$) * 2
END FUNCTION
SUB relay(s$, k)
  count(s$, k, "g")
  total = total + twice(s$)
END SUB
SUB walk(s$, depth)
  IF LEN(s$) = 0 THEN EXIT SUB
  steps = steps + ASC(s$) + depth
  walk(MID$(s$, 2, LEN(s$)), depth + 1)
END SUB
SUB bang(s$)
  s$ = s$ + "!"
END SUB
DIM ws$(3), r AS Rec
ws$(1) = "alpha": ws$(2) = "beta": ws$(3) = "gamma"
r.label$ = "bravo"
long$ = "a text that is longer than forty-eight bytes, so that it is not copied"
FOR i = 1 TO 300
  count(ws$(1 + i MOD 3), i MOD 4)
  count(r.label$, 1)
  count("basic", 2, "x")
  count(MID$(long$, 3, 60), 1)
  count(CHR$(97 + i MOD 3), 1)
  relay(ws$(3), 2)
  walk("abc", i MOD 2)
NEXT i
PRINT total; hits; withA; steps             ' expect:  30900  800  1600  89550 
v$ = "hey"
FOR i = 1 TO 3: bang(v$): NEXT i
PRINT v$                                    ' expect: hey!!!
FOR i = 1 TO 2
  TRY
    IF i = 2 THEN count(5, 1) ELSE count("ok", 1)
    PRINT total;
  CATCH
    PRINT ERR$                              ' expect:  30902 Type mismatch in argument 1 for COUNT (number/string)
  END TRY
NEXT i
