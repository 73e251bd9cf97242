' Text as bytes in number arrays and back.
n = STRBYTES("Aé", b)
PRINT n; LBOUND(b); UBOUND(b); b(1); b(2); b(3)   ' expect:  3  1  3  65  195  169
PRINT BYTES$(b, 3); "|"; BYTES$(b, 1); "|"; BYTES$(b, 0); "|"   ' expect: Aé|A||
n = STRBYTES("", b)
PRINT n; UBOUND(b)             ' expect:  0  3
DIM z(1 TO 2)
TRY
  PRINT BYTES$(z, 2)
CATCH
  PRINT ERR$                   ' expect: BYTES$: byte 1 is 0 - a string cannot hold it (keep binary data in the array)
END TRY
z(1) = 256
TRY
  PRINT BYTES$(z, 1)
CATCH
  PRINT ERR$                   ' expect: BYTES$: element 1 must be 0-255 (&H00-&HFF)
END TRY
TRY
  PRINT BYTES$(z, 3)
CATCH
  PRINT ERR$                   ' expect: BYTES$: the array has only 2 elements
END TRY
TRY
  PRINT BYTES$(z, -1)
CATCH
  PRINT ERR$                   ' expect: BYTES$: the number of bytes cannot be negative
END TRY
nothing = 1
TRY
  PRINT BYTES$(nothing, 1)
CATCH
  PRINT ERR$                   ' expect: BYTES$ needs an array name with the bytes, e.g. data
END TRY
TRY
  n = STRBYTES(5, b)
CATCH
  PRINT ERR$                   ' expect: STRBYTES: the first argument must be a string
END TRY
TRY
  n = STRBYTES("x", b$)
CATCH
  PRINT ERR$                   ' expect: STRBYTES needs a number array name, e.g. data
END TRY
DIM w$(2)
TRY
  n = STRBYTES("x", w$)
CATCH
  PRINT ERR$                   ' expect: STRBYTES needs a number array, e.g. data
END TRY
