' An error that no TRY catches, raised while LETs at two levels of calls
' hold their values (each value is made before its target's index): the run
' ends with the error, and the values those LETs held are released at the
' end of the run.
a$ = "left"
DIM arr$(3)
arr$(outer(2)) = a$ + "x"
PRINT "never"
FUNCTION outer(k)
  LOCAL s$(3)
  s$(fail(k)) = a$ + STR$(k)
  outer = 1
END FUNCTION
FUNCTION fail(k)
  IF k > 0 THEN ERROR "no more"                  ' expect error: no more
  fail = 0
END FUNCTION
