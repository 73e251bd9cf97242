' A channel statement crashed (null stream) when one of its own expressions, a FUNCTION call, closed the channel.
' Every use of the stream now finds the channel closed and says so.
FUNCTION Shut()
  CLOSE #1
  Shut = 1
END FUNCTION
DIM a(3), l$(3)
OPEN "k.txt" FOR OUTPUT AS #1
TRY
  PRINT #1, Shut(), "x"
CATCH
  PRINT ERR$; ERRCODE          ' expect: Channel #1 is not open 2
END TRY
OPEN "k.txt" FOR OUTPUT AS #1
TRY
  WRITE #1, Shut(), "x"
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN "k.txt" FOR OUTPUT AS #1
PRINT #1, "1,2,3"
CLOSE #1
OPEN "k.txt" FOR INPUT AS #1
TRY
  INPUT #1, a(Shut()), b, c
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN "k.txt" FOR INPUT AS #1
TRY
  LINE INPUT #1, l$(Shut()), m$
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN #1: NAME "rel.dat", CREATE NEWOLD, ORGANIZATION RELATIVE
WRITE #1: 5
TRY
  READ #1, RECORD Shut(): x
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN #1: NAME "rel.dat", ORGANIZATION RELATIVE
TRY
  WRITE #1: Shut()
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN #1: NAME "rel.dat", ORGANIZATION RELATIVE
TRY
  ASK #1: RECORD a(Shut()), FILESIZE n
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN "r.dat" FOR RANDOM AS #1 LEN = 4
FIELD #1, 4 AS f$
TRY
  PUT #1, Shut()
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
OPEN "r.dat" FOR RANDOM AS #1 LEN = 4
FIELD #1, 4 AS f$
TRY
  GET #1, Shut()
CATCH
  PRINT ERR$                   ' expect: Channel #1 is not open
END TRY
FUNCTION Grab()
  OPEN "g.txt" FOR OUTPUT AS #2
  Grab = 10
END FUNCTION
TRY
  OPEN "r.dat" FOR RANDOM AS #2 LEN = Grab()
CATCH
  PRINT ERR$                   ' expect: Channel #2 is already open
END TRY
PRINT #2, "still the first file"
CLOSE #2
OPEN "g.txt" FOR INPUT AS #2
LINE INPUT #2, g$
PRINT g$                       ' expect: still the first file
