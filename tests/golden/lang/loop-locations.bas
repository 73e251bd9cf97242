' FOR keeps the variable's location for the loop: a reference to an array
' element is followed again after the body grows the list; a SHARED variable
' of an EXTERNAL SUB and a limit that changes the variable behave as written.
TYPE P
  x
END TYPE
DIM t() = {10, 20, 30}
CALL count_in(t(2))
PRINT t(2); SIZE(t)             ' expect:  4  6
s = 0
CALL ext_loop
PRINT s; g                      ' expect:  6  4
FOR i = 1 TO bump()
  PRINT i;
NEXT i
PRINT "/"; i                    ' expect:  5  6  7 / 8
DIM r AS P
TRY
  FOR v = 1 TO torec()
  NEXT v
CATCH
  PRINT ERR$                    ' expect: Expected a number, found a structure (use a field, e.g. a.x)
END TRY
' One index into a one-dimensional array: rounding and the range message.
DIM a(3)
a(2.5) = 7
PRINT a(3); a(1 + 1.6)          ' expect:  7  7
k = 4
TRY
  PRINT a(k)
CATCH
  PRINT ERR$                    ' expect: Index 4 out of range for array A (0 TO 3)
END TRY
TRY
  a(k - 5) = 1
CATCH
  PRINT ERR$                    ' expect: Index -1 out of range for array A (0 TO 3)
END TRY
END

SUB count_in(c)
  FOR c = 1 TO 3
    APPEND(t, c)
  NEXT c
END SUB

FUNCTION bump()
  i = 5
  bump = 7
END FUNCTION

FUNCTION torec()
  v = r
  torec = 3
END FUNCTION

EXTERNAL SUB ext_loop
  SHARED s, g
  FOR g = 1 TO 3
    s = s + g
  NEXT g
END SUB
