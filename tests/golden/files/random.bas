' RANDOM files: FIELD, PUT and GET with record lengths, filler records and
' the exact bytes of a record.
OPEN "rnd.dat" FOR RANDOM AS #1 LEN = 12
FIELD #1, 5 AS nm$, 4 AS qty
nm$ = "toolongname"
qty = 42
PUT #1, 2
PRINT LOF(1)                   ' expect:  24
nm$ = "ab"
qty = -1.5
PUT #1
ASK #1: FILESIZE n, RECORD r
PRINT n; r                     ' expect:  3  4
CLOSE #1
OPEN "rnd.dat" FOR INPUT AS #1
n = FILEREADN(1, b, 36)
CLOSE #1
h$ = ""
FOR i = 1 TO n
  h$ = h$ + HEX$(b(i), 2)
NEXT i
PRINT LEFT$(h$, 24)            ' expect: 202020202020202020202020
PRINT MID$(h$, 25, 24)         ' expect: 746F6F6C6F34322020202020
PRINT MID$(h$, 49)             ' expect: 61622020202D312E35202020
' GET gives a text field with its trailing spaces and a number parsed.
OPEN "rnd.dat" FOR RANDOM AS #1 LEN = 12
FIELD #1, 5 AS nm$, 4 AS qty
nm$ = ""
GET #1, 3
PRINT "["; nm$; "]"; qty       ' expect: [ab   ]-1.5
GET #1, 1
PRINT "["; nm$; "]"; qty       ' expect: [     ] 0
GET #1, 2
PRINT "["; nm$; "]"; qty       ' expect: [toolo] 42
qty$ = "x"
FIELD #1, 5 AS qty
TRY
  GET #1, 3
CATCH
  PRINT ERR$; ERRCODE          ' expect: Field QTY in record 3 is not a number 2
END TRY
TRY
  FIELD #1, 10 AS a$, 3 AS b$
CATCH
  PRINT ERR$                   ' expect: Fields (13 bytes) do not fit in the record (LEN = 12)
END TRY
TRY
  FIELD #1, 0 AS a$
CATCH
  PRINT ERR$                   ' expect: Field width must be 1 or more
END TRY
TRY
  GET #1, 4
CATCH
  PRINT ERR$                   ' expect: Record 4 does not exist on channel #1
END TRY
TRY
  GET #1, -2
CATCH
  PRINT ERR$                   ' expect: Record -2 does not exist on channel #1
END TRY
TRY
  WRITE #1, 5
CATCH
  PRINT ERR$                   ' expect: WRITE # needs a RELATIVE file (channel #1)
END TRY
TRY
  PRINT #1, 5
CATCH
  PRINT ERR$                   ' expect: PRINT # and WRITE # needs a sequential (text) file (channel #1)
END TRY
SET #1: POINTER BEGIN
ASK #1: POINTER p$
PRINT p$                       ' expect: BEGIN
SET #1: POINTER END
ASK #1: POINTER p$, RECORD r
PRINT p$; r                    ' expect: END 4
CLOSE #1
OPEN "rnd2.dat" FOR RANDOM AS #2
TRY
  PUT #2
CATCH
  PRINT ERR$                   ' expect: Channel #2 has no FIELD definition
END TRY
FIELD #2, 3 AS t
DIM t(2)
TRY
  PUT #2
CATCH
  PRINT ERR$                   ' expect: T is an array - give an index
END TRY
CLOSE #2
OPEN "t.txt" FOR OUTPUT AS #3
TRY
  FIELD #3, 2 AS z$
CATCH
  PRINT ERR$                   ' expect: FIELD # needs a RANDOM file (channel #3)
END TRY
TRY
  GET #3
CATCH
  PRINT ERR$                   ' expect: GET # needs a RANDOM file (channel #3)
END TRY
CLOSE #3
' FIELD stores names only: GET and PUT use the variables of the scope they run in.
OPEN "scope.dat" FOR RANDOM AS #4 LEN = 10
FIELD #4, 5 AS nm$, 5 AS k
SUB PutLocal(v$, n)
  LOCAL nm$, k
  nm$ = v$
  k = n
  PUT #4
END SUB
SUB GetLocal(r)
  LOCAL nm$, k
  GET #4, r
  PRINT "["; nm$; "]"; k
END SUB
nm$ = "main"
k = 9
PUT #4
CALL PutLocal("sub", 3)
CALL GetLocal(1)               ' expect: [main ] 9
nm$ = ""
GET #4, 2
PRINT "["; nm$; "]"; k         ' expect: [sub  ] 3
CLOSE #4
' PUT cuts a text on a character boundary: the two-byte é does not fit in 2 bytes.
OPEN "utf.dat" FOR RANDOM AS #5 LEN = 4
FIELD #5, 2 AS u$, 2 AS v$
u$ = "hé"
v$ = "é"
PUT #5, 1
GET #5, 1
PRINT "["; u$; "]["; v$; "]"; LOF(5)   ' expect: [h ][é] 4
CLOSE #5
