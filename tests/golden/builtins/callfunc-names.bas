' CALLFUNC's name read where it is: a literal, a variable, an element, a
' piece of a text, a join, a FUNCTION's result; any letter case; names of
' other characters upper-cased in their ASCII letters only; a name longer
' than 127 bytes cut at a character boundary in the message.
DIM names$(2)
names$(0) = "sq": names$(1) = "Cube": names$(2) = "neg"
s = 0
FOR i = 1 TO 9
  s = s + CALLFUNC(names$(i MOD 3), i)
NEXT i
PRINT s                                          ' expect:  519
w$ = "xxsqxx"
PRINT CALLFUNC(MID$(w$, 3, 2), 5); CALLFUNC(LEFT$("cubes", 4), 2); CALLFUNC(LEFT$(RIGHT$(w$, 4), 2) + "", 1)
                                                 ' expect:  25  8  1
PRINT CALLFUNC("S" + "Q", 3); CALLFUNC(which$(1), 3); CALLFUNC$("echo$", "ok")
                                                 ' expect:  9  27 ok
TRY
  x = CALLFUNC("sqé", 1)
CATCH
  PRINT ERR$                                     ' expect: CALLFUNC: unknown function SQé
END TRY
long$ = STRING$(130, "a")
TRY
  x = CALLFUNC(long$, 1)
CATCH
  PRINT LEN(ERR$); RIGHT$(ERR$, 3)               ' expect:  154 AAA
END TRY
TRY
  x = CALLFUNC(MID$(long$ + "tail", 2), 1)
CATCH
  PRINT LEN(ERR$); RIGHT$(ERR$, 3)               ' expect:  154 AAA
END TRY
' The cut falls inside é (bytes 127 and 128): it leaves the é out.
TRY
  x = CALLFUNC(STRING$(126, "b") + "é", 1)
CATCH
  PRINT LEN(ERR$); RIGHT$(ERR$, 2)               ' expect:  153 BB
END TRY
TRY
  x = CALLFUNC(MID$(STRING$(126, "b") + "éz", 1), 1)
CATCH
  PRINT LEN(ERR$); RIGHT$(ERR$, 2)               ' expect:  153 BB
END TRY
END

FUNCTION sq(x)
  sq = x * x
END FUNCTION
FUNCTION cube(x)
  cube = x * x * x
END FUNCTION
FUNCTION neg(x)
  neg = -x
END FUNCTION
FUNCTION which$(k)
  IF k = 1 THEN which$ = "cube" ELSE which$ = "sq"
END FUNCTION
FUNCTION echo$(t$)
  echo$ = t$
END FUNCTION
