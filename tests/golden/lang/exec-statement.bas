' needs: linux
' The EXEC statement runs a shell command with the console as its output and
' drops the exit status; our own output is flushed before the child writes.
PRINT "before";
EXEC "echo child; exit 3"      ' expect: beforechild
PRINT "after"                  ' expect: after
TRY
  EXEC 5
CATCH
  PRINT ERR$                   ' expect: EXEC requires a string
END TRY
