' FOR: the start is stored before the limit and the step are evaluated, both
' only once; the variable may be a reference parameter; the sum is checked.
TYPE P
  x
END TYPE
i = 100
FOR i = 1 TO i + 1
  PRINT i;
NEXT i
PRINT "/"; i                    ' expect:  1  2 / 3
n = 3
FOR j = 1 TO n STEP n - 2
  n = 10
  PRINT j;
NEXT j
PRINT "/"; j                    ' expect:  1  2  3 / 4
FOR k = 1 TO 2 STEP 0.5: PRINT k;: NEXT k
PRINT "/"; k                    ' expect:  1  1.5  2 / 2.5
FOR k = -1 TO -3 STEP -1: PRINT k;: NEXT k
PRINT "/"; k                    ' expect: -1 -2 -3 /-4
CALL loopref(q)
PRINT q                         ' expect:  4
TRY
  FOR m = 1E308 TO 1E308 STEP 1E308
    PRINT "once"                ' expect: once
  NEXT m
CATCH
  PRINT ERR$                    ' expect: Overflow or invalid numeric operation
END TRY
PRINT m                         ' expect:  1E+308
DIM r AS P
TRY
  FOR v = 1 TO 3
    v = r
  NEXT v
CATCH
  PRINT ERR$                    ' expect: Expected a number, found a structure (use a field, e.g. a.x)
END TRY
END
SUB loopref(c)
  FOR c = 1 TO 3
  NEXT c
END SUB
