' Channel numbers, OPEN and CLOSE messages, with error area 2.
TRY
  OPEN "x.txt" FOR OUTPUT AS #256
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel number must be 0-255 2
END TRY
TRY
  OPEN "x.txt" FOR OUTPUT AS #0
CATCH
  PRINT ERR$                   ' expect: Channel #0 is the console and cannot be opened
END TRY
TRY
  OPEN 5 FOR OUTPUT AS #1
CATCH
  PRINT ERR$                   ' expect: File name must be a string
END TRY
TRY
  OPEN "x.txt" FOR OUTPUT AS "one"
CATCH
  PRINT ERR$                   ' expect: Expected a number, found a string
END TRY
TRY
  OPEN "x.txt" FOR RANDOM AS #1 LEN = 1
CATCH
  PRINT ERR$                   ' expect: Record size must be 2-1000000
END TRY
OPEN "x.txt" FOR OUTPUT AS #1.4
TRY
  OPEN "y.txt" FOR OUTPUT AS #1
CATCH
  PRINT ERR$                   ' expect: Channel #1 is already open
END TRY
PRINT FREEFILE                 ' expect:  2
TRY
  CLOSE #0
CATCH
  PRINT ERR$                   ' expect: Channel #0 is the console and cannot be closed
END TRY
TRY
  CLOSE #7
CATCH
  PRINT ERR$                   ' expect: Channel #7 is not open
END TRY
TRY
  PRINT #7, 1
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel #7 is not open 2
END TRY
' A channel number out of range is a file error for every statement on channels.
TRY
  PRINT #256, 1
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel number must be 0-255 2
END TRY
TRY
  INPUT #-1, x
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel number must be 0-255 2
END TRY
TRY
  LINE INPUT #300, x$
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel number must be 0-255 2
END TRY
TRY
  x = EOF(0)
CATCH
  PRINT ERR$                   ' expect: Channel #0 is the console - this operation needs a file
END TRY
TRY
  x = LOF(300)
CATCH
  PRINT ERR$                   ' expect: Channel number must be 0-255
END TRY
' A line with more numbers than a line may give is invalid data, never cut short.
FOR i = 1 TO 257
  PRINT #1, i;
NEXT i
PRINT #1,
PRINT #1, "1 2 3 x"
CLOSE
OPEN "x.txt" FOR INPUT AS #1
TRY
  LINE INPUT #1, n
CATCH
  PRINT ERR$                   ' expect: LINE INPUT requires a string variable
END TRY
TRY
  INPUT #1, a
CATCH
  PRINT ERR$                   ' expect: Invalid data on channel #1
END TRY
INPUT #1, w$
PRINT w$                       ' expect: 1 2 3 x
CLOSE #1
' Unclosed quotes and text after a closing quote are invalid data.
OPEN "q.txt" FOR OUTPUT AS #1
PRINT #1, CHR$(34); "open"
PRINT #1, CHR$(34); "a"; CHR$(34); "b"
CLOSE #1
OPEN "q.txt" FOR INPUT AS #1
FOR i = 1 TO 2
  TRY
    INPUT #1, s$
  CATCH
    PRINT ERR$                 ' expect: Invalid data on channel #1
  END TRY                      ' expect: Invalid data on channel #1
NEXT i
CLOSE #1
' CLOSE without a list closes everything; FREEFILE finds the lowest free number.
OPEN "a.txt" FOR OUTPUT AS #1
OPEN "b.txt" FOR OUTPUT AS #3
PRINT FREEFILE                 ' expect:  2
CLOSE
PRINT FREEFILE                 ' expect:  1
FOR i = 1 TO 255
  OPEN "a.txt" FOR INPUT AS #i
NEXT i
TRY
  PRINT FREEFILE
CATCH
  PRINT ERR$                   ' expect: FREEFILE: all channels #1-#255 are open
END TRY
