' STOP inside a FUNCTION that a LET calls, with the LET's text part made:
' the run ends normally there.
a$ = "left"
PRINT "before"                                   ' expect: before
b$ = a$ + halt$(1)
PRINT "never"
FUNCTION halt$(k)
  LOCAL u$
  u$ = a$ + STR$(k)
  STOP
END FUNCTION
