' needs: linux
' Record offsets (n - 1) x reclen are 64-bit: records beyond 2 GiB of a
' sparse file (extended without writing, so the test stays fast).
OPEN "big.dat" FOR RANDOM AS #1 LEN = 1000000
x = SETFILESIZE(1, 3000000000)
ASK #1: FILESIZE n
PRINT n                        ' expect:  3000
FIELD #1, 8 AS tag$
tag$ = "far away"
PUT #1, 3001
PRINT LOF(1)                   ' expect:  3001000000
tag$ = ""
GET #1, 3001
PRINT tag$                     ' expect: far away
GET #1, 2500
PRINT "["; tag$; "]"           ' expect: [        ]
x = FILESEEK(1, 3000000000)
PRINT FILEPOS(1)               ' expect:  3000000000
CLOSE #1
KILL "big.dat"
