' DATA, READ and RESTORE with the kind checks.
DATA 1, "two", 3
READ a, b$, c
PRINT a; b$; c                          ' expect:  1 two 3
TRY
  READ d
CATCH
  PRINT ERR$                            ' expect: READ: no more DATA (RESTORE starts again from the first value)
END TRY
RESTORE
READ a
PRINT a                                 ' expect:  1
TRY
  READ z
CATCH
  PRINT ERR$                            ' expect: READ: DATA value 2 (line 2) is text, but Z needs a number
END TRY
READ q$
PRINT q$                                ' expect: two
