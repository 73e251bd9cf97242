' A text beyond the largest block (4 GiB) is exhausted memory: "Out of memory" and status 20, no TRY, no crash.
a$ = STRING$(100000, "x")
TRY
  b$ = REPLACE$(a$, "x", SPACE$(50000))
CATCH
  PRINT "not reached"
END TRY
' expect stderr: Out of memory
' expect exit: 20
