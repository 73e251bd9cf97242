' Byte access to channels: FILEWRITEN, FILEREADN, FILESEEK, FILEPOS,
' SETFILESIZE, FILECOPYN, LOF.
DIM b(1 TO 5)
FOR i = 1 TO 5
  b(i) = i * 50
NEXT i
b(5) = 0
OPEN "bin.dat" FOR OUTPUT AS #1
PRINT FILEWRITEN(1, b, 5); FILEPOS(1); LOF(1)   ' expect:  5  5  5
CLOSE #1
OPEN "bin.dat" FOR RANDOM AS #1
x = FILESEEK(1, 1)
n = FILEREADN(1, r, 10)
PRINT n; r(1); r(4); SIZE(r); FILEPOS(1)   ' expect:  4  100  0  4  5
' Reading at the end gives 0 bytes and keeps the array.
PRINT FILEREADN(1, r, 3); SIZE(r)  ' expect:  0  4
x = SETFILESIZE(1, 8)
PRINT LOF(1); FILEPOS(1)       ' expect:  8  5
x = SETFILESIZE(1, 2)
PRINT LOF(1)                   ' expect:  2
x = FILESEEK(1, 0)
OPEN "copy.dat" FOR OUTPUT AS #2
PRINT FILECOPYN(1, 2, 100); LOF(2)   ' expect:  2  2
CLOSE
OPEN "copy.dat" FOR INPUT AS #1
n = FILEREADN(1, c, 2)
PRINT c(1); c(2)               ' expect:  50  100
TRY
  x = FILESEEK(1, -1)
CATCH
  PRINT ERR$; ERRCODE          ' expect: FILESEEK: the position must be a whole number 0 or more 2
END TRY
TRY
  x = FILESEEK(1, 1.5)
CATCH
  PRINT ERR$                   ' expect: FILESEEK: the position must be a whole number 0 or more
END TRY
TRY
  x = SETFILESIZE(1, 0)
CATCH
  PRINT ERR$                   ' expect: SETFILESIZE: the file is open FOR INPUT
END TRY
TRY
  x = FILECOPYN(1, 1, 5)
CATCH
  PRINT ERR$                   ' expect: FILECOPYN: the two channels must be different
END TRY
TRY
  x = FILECOPYN(1, 2, -1)
CATCH
  PRINT ERR$                   ' expect: FILECOPYN: the number of bytes must be a whole number 0 or more
END TRY
TRY
  x = FILEWRITEN(1, c, 2)
CATCH
  PRINT ERR$                   ' expect: Channel #1 is open for input only
END TRY
TRY
  x = FILEREADN(1, c, 16777217)
CATCH
  PRINT ERR$                   ' expect: FILEREADN: the number of bytes must be 0-16777216
END TRY
TRY
  x = FILEREADN("1", c, 1)
CATCH
  PRINT ERR$                   ' expect: FILEREADN: the channel must be a number
END TRY
CLOSE #1
