' TRY/CATCH: ERR$, ERRLINE, ERRCODE, ERROR codes, nesting, errors inside CATCH.
PRINT ERR$; "|"; ERRLINE; ERRCODE      ' expect: | 0  0
TRY
  ERROR "disk full", 5
CATCH
  PRINT ERR$; ERRCODE; ERRLINE         ' expect: disk full 5  4
END TRY
TRY
  ERROR "no code"
CATCH
  PRINT ERR$; ERRCODE                  ' expect: no code 100
END TRY
TRY
  ERROR ""
CATCH
  PRINT ERR$                           ' expect: Error
END TRY
TRY
  x = 1 / 0
CATCH
  PRINT ERRCODE                        ' expect:  1
END TRY
TRY
  ERROR "t", 0
CATCH
  PRINT ERR$                           ' expect: ERROR: the code must be 1-1000000
END TRY
TRY
  ERROR 5
CATCH
  PRINT ERR$                           ' expect: ERROR needs a text
END TRY
TRY
  TRY
    ERROR "inner", 7
  CATCH
    PRINT "caught "; ERR$              ' expect: caught inner
    ERROR "again", 8
  END TRY
CATCH
  PRINT "outer "; ERR$; ERRCODE        ' expect: outer again 8
END TRY
' After a user code the next error has its area again.
TRY
  y = 1 / 0
CATCH
  PRINT ERRCODE                        ' expect:  1
END TRY
FOR k = 1 TO 200
  TRY
    CALL deep(20)
  CATCH
  END TRY
NEXT k
PRINT ERR$; ERRCODE                    ' expect: bottom 42
PRINT f(4)                             ' expect:  8
TRY
  CALL s
CATCH
  PRINT ERR$                           ' expect: RETURN with a value is only for FUNCTION (in SUB use just RETURN)
END TRY
ERROR "the end", 3                     ' expect error: the end
END
SUB deep(n)
  IF n = 0 THEN ERROR "bottom", 42
  CALL deep(n - 1)
END SUB
FUNCTION f(x)
  RETURN x * 2
END FUNCTION
SUB s()
  RETURN 5
END SUB
