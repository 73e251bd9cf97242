' needs: linux
' Output that cannot be written is an error, never lost silently: the
' device that is always full refuses PRINT #, WRITE # and FILEWRITEN.
OPEN "/dev/full" FOR OUTPUT AS #1
TRY
  PRINT #1, "lost?"
CATCH
  PRINT ERR$; ERRCODE          ' expect: Write error on channel #1 2
END TRY
TRY
  WRITE #1, 1, "two"
CATCH
  PRINT ERR$                   ' expect: Write error on channel #1
END TRY
DIM b(3)
TRY
  n = FILEWRITEN(1, b, 3)
CATCH
  PRINT ERR$                   ' expect: FILEWRITEN: cannot write to channel #1 (disk full?)
END TRY
CLOSE #1
PRINT "closed"                 ' expect: closed
