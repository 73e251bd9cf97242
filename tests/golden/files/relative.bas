' RELATIVE files: fixed-length text records, filler records, READ # counts.
OPEN #1: NAME "rel.dat", CREATE NEW, ORGANIZATION RELATIVE, RECSIZE 20
WRITE #1, RECORD 3: 1.5, "a""b"
PRINT LOF(1)                   ' expect:  60
ASK #1: FILESIZE n, RECORD r
PRINT n; r                     ' expect:  3  4
WRITE #1: "next", 7
ASK #1: FILESIZE n
PRINT n                        ' expect:  4
CLOSE #1
' The bytes: records 1 and 2 are 19 spaces and a line feed; record 3 the text, padded.
OPEN "rel.dat" FOR INPUT AS #1
n = FILEREADN(1, b, 80)
CLOSE #1
FOR r = 0 TO 3
  h$ = ""
  FOR i = 1 TO 20
    h$ = h$ + HEX$(b(r * 20 + i), 2)
  NEXT i
  PRINT h$
NEXT r
' expect: 202020202020202020202020202020202020200A
' expect: 202020202020202020202020202020202020200A
' expect: 312E352C2261222262222020202020202020200A
' expect: 226E657874222C3720202020202020202020200A
OPEN #1: NAME "rel.dat", ORGANIZATION RELATIVE, RECSIZE 20
READ #1, RECORD 3: x, y$
PRINT x; y$                    ' expect:  1.5 a"b
READ #1: w$, k
PRINT w$; k                    ' expect: next 7
ASK #1: POINTER p$
PRINT p$                       ' expect: END
SET #1: RECORD 1
ASK #1: POINTER p$, RECORD r
PRINT p$; r                    ' expect: BEGIN 1
TRY
  READ #1: x
CATCH
  PRINT ERR$; ERRCODE          ' expect: Record 1 is empty (channel #1) 2
END TRY
TRY
  READ #1, RECORD 3: x
CATCH
  PRINT ERR$                   ' expect: Record 3 has 2 values, READ expects 1
END TRY
TRY
  READ #1, RECORD 9: x
CATCH
  PRINT ERR$                   ' expect: Record 9 does not exist on channel #1
END TRY
TRY
  WRITE #1, RECORD 0: 1
CATCH
  PRINT ERR$                   ' expect: Record number must be 1 or more (channel #1)
END TRY
TRY
  WRITE #1, RECORD 1: "this text is too long"
CATCH
  PRINT ERR$                   ' expect: Record too long for channel #1 (23 > 19 bytes)
END TRY
TRY
  SET #1: RECORD 0
CATCH
  PRINT ERR$                   ' expect: Record number must be 1 or more (channel #1)
END TRY
' The record pointer moves on after each record; POINTER END is after the last.
SET #1: POINTER END
ASK #1: RECORD r
PRINT r                        ' expect:  5
' A record of exactly reclen - 1 bytes fits.
WRITE #1, RECORD 5: "12345678901234567"
READ #1, RECORD 5: f$
PRINT f$                       ' expect: 12345678901234567
CLOSE #1
' A sequential channel with RECORD, and a record-only statement on a text file.
OPEN "t.txt" FOR OUTPUT AS #2
TRY
  WRITE #2, RECORD 1: 5
CATCH
  PRINT ERR$                   ' expect: RECORD needs a RELATIVE file (channel #2)
END TRY
TRY
  SET #2: RECORD 1
CATCH
  PRINT ERR$                   ' expect: SET RECORD needs a RELATIVE or RANDOM file (channel #2)
END TRY
TRY
  ASK #2: RECORD r
CATCH
  PRINT ERR$                   ' expect: ASK RECORD needs a RELATIVE or RANDOM file (channel #2)
END TRY
CLOSE #2
' A file that ends inside a record is extended from its last whole record:
' the partial record becomes filler, so record 3 starts at byte 40.
OPEN "part.dat" FOR OUTPUT AS #3
PRINT #3, "partial";
CLOSE #3
OPEN #3: NAME "part.dat", ORGANIZATION RELATIVE, RECSIZE 20
WRITE #3, RECORD 3: 9
PRINT LOF(3)                   ' expect:  60
CLOSE #3
OPEN "part.dat" FOR INPUT AS #3
n = FILEREADN(3, b, 60)
CLOSE #3
h$ = ""
FOR i = 1 TO 60
  h$ = h$ + HEX$(b(i), 2)
NEXT i
PRINT LEFT$(h$, 40)            ' expect: 202020202020202020202020202020202020200A
PRINT MID$(h$, 81)             ' expect: 392020202020202020202020202020202020200A
' ERASE empties a RELATIVE file and sets the record pointer back to 1.
OPEN #3: NAME "part.dat", ORGANIZATION RELATIVE, RECSIZE 20
SET #3: POINTER END
ERASE #3
ASK #3: FILESIZE n, RECORD r
PRINT n; r                     ' expect:  0  1
CLOSE #3
