' An error caught by a TRY inside a loop body or inside a called function
' must leave every number that the loop or the caller holds as it was: the
' FOR limit and step, the left operand of an operator, earlier arguments.
FOR k = 1 TO 5 STEP 2
  TRY
    ERROR "x"
  CATCH
    PRINT k;
  END TRY
NEXT k
PRINT                                   ' expect:  1  3  5
FOR k = 3 TO 1 STEP -1.5
  TRY
    v = 1 / 0
  CATCH
    PRINT k;
  END TRY
NEXT k
PRINT                                   ' expect:  3  1.5
x = 2.5 * caught(1) + 0.25
PRINT x                                 ' expect:  5.25
PRINT both(1.5, caught(2), 0.75)        ' expect:  5.25
s$ = "abcdefgh"
k = 3
PRINT MID$(s$, k * 1, caught(1)); INSTR(k - 1, s$, MID$("xcx", caught(1), 1))   ' expect: cd 3
PRINT MAX(k / 2, caught(0) - 0.5); k * 0.5 + caught(0)   ' expect:  1.5  2.5
i = 0
DO WHILE i < 2.5
  TRY
    ERROR "y"
  CATCH
    i = i + 1
  END TRY
LOOP
PRINT i                                 ' expect:  3
END

FUNCTION caught(a)
  TRY
    ERROR "inner"
  CATCH
    a = a + 1
  END TRY
  RETURN a
END FUNCTION

FUNCTION both(p, q, r)
  RETURN p + q + r
END FUNCTION
