' Mathematical built-ins: rounding, remainders, angles, ranges and their messages.
PRINT STR$(ROUND(2.5)); " "; STR$(ROUND(-2.5)); " "; STR$(ROUND(3.14159, 2))   ' expect: 3 -2 3.14
PRINT STR$(TRUNCATE(-3.7, 0)); " "; STR$(TRUNCATE(3.14159, 3))                ' expect: -3 3.141
PRINT STR$(MOD(-7, 3)); " "; STR$(REMAINDER(-7, 3)); " "; STR$(MOD(7, -3))    ' expect: 2 -1 -2
PRINT STR$(INT(-2.5)); " "; STR$(CEIL(-2.5)); " "; STR$(IP(-2.5)); " "; STR$(FP(-2.5))   ' expect: -3 -2 -2 -0.5
PRINT STR$(SGN(-4)); " "; STR$(SGN(0)); " "; STR$(SGN(9)); " "; STR$(ABS(-3))  ' expect: -1 0 1 3
PRINT STR$(SQR(16)); " "; STR$(LOG2(8)); " "; STR$(LOG10(1000)); " "; STR$(EXP(0))   ' expect: 4 3 3 1
PRINT STR$(MAX(3, 7)); " "; STR$(MIN(3, 7)); " "; STR$(TRUE); " "; STR$(FALSE) ' expect: 7 3 1 0
PRINT STR$(DEG(PI)); " "; STR$(RAD(180) = PI); " "; STR$(ANGLE(0, 1) = PI / 2) ' expect: 180 1 1
PRINT STR$(EPS(1)); " "; STR$(EPS(MAXNUM) > 0)                                ' expect: 2.22044604925031E-16 1
PRINT STR$(HITRECT(0, 0, 10, 10, 5, 5, 10, 10)); " "; STR$(HITRECT(0, 0, 10, 10, 10, 0, 5, 5))   ' expect: 1 0
PRINT STR$(ROUND(1234.5678, -2))                                              ' expect: 1200
' Negative digit counts scale by exact powers of ten on every build: a 10^-2 one bit
' above 0.01 would turn the half-up -72.5 into -73.
PRINT STR$(ROUND(-7250, -2)); " "; STR$(ROUND(7250, -2)); " "; STR$(TRUNCATE(-7299, -2)); " "; STR$(ROUND(1E300, -300))   ' expect: -7200 7300 -7200 1E+300

' Every value is a multiple of 1/32768 below 1, from the same first seed each run.
PRINT STR$(INT(RND * 32768)); " "; STR$(INT(RND * 32768)); " "; STR$(INT(RND * 32768))   ' expect: 41 18467 6334
ok = 1
FOR i = 1 TO 1000
  r = RND
  IF r < 0 OR r >= 1 OR r * 32768 <> INT(r * 32768) THEN ok = 0
NEXT i
PRINT ok                                                                      ' expect:  1

TRY
  PRINT SQR(-1)
CATCH
  PRINT ERR$                   ' expect: SQR of a negative number
END TRY
TRY
  PRINT LOG(0)
CATCH
  PRINT ERR$                   ' expect: LOG: argument must be positive
END TRY
TRY
  PRINT LOG10(-1)
CATCH
  PRINT ERR$                   ' expect: LOG10: argument must be positive
END TRY
TRY
  PRINT ASIN(2)
CATCH
  PRINT ERR$                   ' expect: ASIN: argument out of range -1..1
END TRY
TRY
  PRINT ACOS(-1.5)
CATCH
  PRINT ERR$                   ' expect: ACOS: argument out of range -1..1
END TRY
TRY
  PRINT ANGLE(0, 0)
CATCH
  PRINT ERR$                   ' expect: ANGLE(0, 0) is undefined
END TRY
TRY
  PRINT COT(0)
CATCH
  PRINT ERR$                   ' expect: COT: division by zero
END TRY
TRY
  PRINT CSC(0)
CATCH
  PRINT ERR$                   ' expect: CSC: division by zero
END TRY
TRY
  PRINT MOD(5, 0)
CATCH
  PRINT ERR$                   ' expect: MOD: division by zero
END TRY
TRY
  PRINT REMAINDER(5, 0)
CATCH
  PRINT ERR$                   ' expect: REMAINDER: division by zero
END TRY
TRY
  PRINT EXP(1000)
CATCH
  PRINT ERR$                   ' expect: Overflow or invalid numeric operation
END TRY
TRY
  PRINT ROUND(MAXNUM, 2)
CATCH
  PRINT ERR$                   ' expect: Overflow or invalid numeric operation
END TRY
