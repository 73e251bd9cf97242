' OPTION ANGLE DEGREES: the trigonometric built-ins take and give degrees; DEG and RAD do not change.
OPTION ANGLE DEGREES
PRINT STR$(SIN(90)); " "; STR$(ATN(1)); " "; STR$(COS(0)); " "; STR$(ASIN(1)); " "; STR$(ANGLE(0, 1))   ' expect: 1 45 1 90 90
PRINT STR$(DEG(PI)); " "; STR$(RAD(180) = PI)     ' expect: 180 1
TRY
  PRINT CSC(0)
CATCH
  PRINT ERR$                   ' expect: CSC: division by zero
END TRY
