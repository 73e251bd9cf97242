' SUB and FUNCTION: reference and value parameters, defaults, LOCAL, SHARED, EXTERNAL.
TYPE Pt
  n
END TYPE
DIM t(3)
DIM r AS Pt
a = 1
CALL inc(a)
CALL inc(a + 0)
CALL inc(t(2))
CALL inc(r.n)
PRINT a; t(2); r.n                     ' expect:  2  1  1
b = 5
PRINT twice(b); b                      ' expect:  10  5
CALL p(3)                              ' expect:  3  6
CALL setg
PRINT g; loc                           ' expect:  7  0
CALL ext
PRINT shv                              ' expect:  9
CALL "inc", a
PRINT a                                ' expect:  3
PRINT fact(10)                         ' expect:  3628800
PRINT down(1000)                       ' expect:  1000
TRY
  x = down(1001)
CATCH
  PRINT ERR$                           ' expect: Recursion too deep (over 1000 calls)
END TRY
TRY
  CALL ext2
CATCH
  PRINT ERR$                           ' expect: A belongs to the main program - EXTERNAL EXT2 does not see it. Pass it as a parameter, add SHARED A in EXT2, or remove EXTERNAL
END TRY
TRY
  CALL "nothere"
CATCH
  PRINT ERR$                           ' expect: CALL: unknown procedure NOTHERE
END TRY
TRY
  CALL "twice", 1
CATCH
  PRINT ERR$                           ' expect: TWICE is a FUNCTION - use it in an expression, not with CALL
END TRY
END
SUB inc(x)
  x = x + 1
END SUB
FUNCTION twice(x)
  x = x * 2
  twice = x
END FUNCTION
SUB p(a, b = a * 2)
  PRINT a; b
END SUB
SUB setg()
  LOCAL loc
  g = 7
  loc = 3
END SUB
FUNCTION fact(n)
  IF n <= 1 THEN RETURN 1
  RETURN n * fact(n - 1)
END FUNCTION
FUNCTION down(n)
  IF n <= 1 THEN RETURN 1
  down = 1 + down(n - 1)
END FUNCTION
EXTERNAL SUB ext()
  SHARED shv
  shv = 9
  a = 100
END SUB
EXTERNAL SUB ext2()
  PRINT a
END SUB
