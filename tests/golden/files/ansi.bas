' The ANSI form of OPEN: CREATE rules, the file pointer rule for writing,
' SET and ASK on sequential files, ERASE.
TRY
  OPEN #1: NAME "new.txt"
CATCH
  PRINT ERR$; ERRCODE          ' expect: File not found: new.txt (use CREATE NEWOLD to create it) 2
END TRY
OPEN #1: NAME "new.txt", CREATE NEWOLD
PRINT LOF(1); EOF(1)           ' expect:  0  1
PRINT #1, "first"
CLOSE #1
' An existing non-empty file opens at position 0: writing needs the end.
OPEN #1: NAME "new.txt", ACCESS OUTIN
ASK #1: POINTER p$, FILESIZE n
PRINT p$; n                    ' expect: BEGIN 6
TRY
  PRINT #1, "second"
CATCH
  PRINT ERR$                   ' expect: Channel #1: file pointer is not at the end (use ERASE #1 or SET #1: POINTER END)
END TRY
SET #1: POINTER END
ASK #1: POINTER p$
PRINT p$                       ' expect: END
WRITE #1, "second", 2
SET #1: POINTER BEGIN
LINE INPUT #1, a$
ASK #1: POINTER p$
PRINT a$; " "; p$              ' expect: first MIDDLE
INPUT #1, b$, k
PRINT b$; k                    ' expect: second 2
CLOSE #1
' CREATE NEW refuses an existing file and never empties it.
TRY
  OPEN #2: NAME "new.txt", CREATE NEW
CATCH
  PRINT ERR$                   ' expect: File already exists: new.txt
END TRY
OPEN #2: NAME "fresh.txt", CREATE NEW, ACCESS OUTPUT, ORGANIZATION STREAM, RECTYPE DISPLAY
PRINT LOF(2); EOF(2)           ' expect:  0  1
PRINT #2, "x"
CLOSE #2
OPEN #2: NAME "new.txt", ACCESS INPUT
PRINT LOF(2)                   ' expect:  17
TRY
  PRINT #2, "no"
CATCH
  PRINT ERR$                   ' expect: Channel #2 is open for input only
END TRY
TRY
  ERASE #2
CATCH
  PRINT ERR$                   ' expect: Channel #2 is open for input only
END TRY
CLOSE #2
' ERASE empties the file and leaves the channel open for reading and writing.
OPEN #3: NAME "new.txt"
ERASE #3
PRINT LOF(3); EOF(3)           ' expect:  0  1
PRINT #3, "after"
SET #3: POINTER BEGIN
LINE INPUT #3, c$
PRINT c$                       ' expect: after
CLOSE #3
' A file opened FOR OUTPUT has no data to read.
OPEN "o.txt" FOR OUTPUT AS #4
PRINT EOF(4); MORE #4          ' expect:  1  0
TRY
  INPUT #4, x
CATCH
  PRINT ERR$                   ' expect: Channel #4 is open for output only
END TRY
CLOSE #4
' A missing file for INPUT.
TRY
  OPEN "none.txt" FOR INPUT AS #5
CATCH
  PRINT ERR$; ERRCODE          ' expect: File not found: none.txt 2
END TRY
' KILL and NAME ... AS.
NAME "fresh.txt" AS "renamed.txt"
PRINT FILEEXISTS("fresh.txt"); FILEEXISTS("renamed.txt")   ' expect:  0  1
KILL "renamed.txt"
PRINT FILEEXISTS("renamed.txt")   ' expect:  0
TRY
  KILL "renamed.txt"
CATCH
  PRINT ERR$                   ' expect: Cannot delete file renamed.txt
END TRY
TRY
  NAME "renamed.txt" AS "x.txt"
CATCH
  PRINT ERR$                   ' expect: Cannot rename renamed.txt to x.txt
END TRY
TRY
  KILL 5
CATCH
  PRINT ERR$                   ' expect: KILL needs a file name (string)
END TRY
TRY
  NAME "a" AS 1
CATCH
  PRINT ERR$                   ' expect: NAME ... AS needs file names (strings)
END TRY
