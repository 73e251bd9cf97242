' CALLFUNC and CALLFUNC$ call a FUNCTION named by a text.
PRINT CALLFUNC("twice", 21); CALLFUNC$("greet$", "Ada")    ' expect:  42 Hello Ada
PRINT CALLFUNC("TWICE", 1)                                  ' expect:  2
TRY
  x = CALLFUNC("nothing", 1)
CATCH
  PRINT ERR$                   ' expect: CALLFUNC: unknown function NOTHING
END TRY
TRY
  x = CALLFUNC("shout", 1)
CATCH
  PRINT ERR$                   ' expect: CALLFUNC: SHOUT is a SUB - use CALL
END TRY
TRY
  x = CALLFUNC("greet$", "x")
CATCH
  PRINT ERR$                   ' expect: CALLFUNC: GREET$ returns a string - use CALLFUNC$
END TRY
TRY
  x$ = CALLFUNC$("twice", 1)
CATCH
  PRINT ERR$                   ' expect: CALLFUNC$: TWICE returns a number - use CALLFUNC
END TRY
TRY
  x = CALLFUNC("", 1)
CATCH
  PRINT ERR$                   ' expect: CALLFUNC: empty function name
END TRY
TRY
  x = CALLFUNC(5)
CATCH
  PRINT ERR$                   ' expect: CALLFUNC: the function name must be a string
END TRY
END

FUNCTION twice(n)
  twice = n * 2
END FUNCTION

FUNCTION greet$(who$)
  greet$ = "Hello " + who$
END FUNCTION

SUB shout(n)
  PRINT n
END SUB
