' Numeric built-ins in compiled loops: ROUND with and without digits,
' TRUNCATE, TAN, ASIN, ACOS, LOG2, DEG, RAD and the constants PI, TRUE,
' FALSE and MAXNUM, against the values the tree walk gives, and each error
' on the pass that meets it.
DIM xs(11)
DATA 0, 0.5, -0.5, 1.25, -1.25, 2.675, 1234.5678, -98765.4321, 1E-7, 3E15, 0.125, -2.5
FOR i = 0 TO 11: READ xs(i): NEXT i
s = 0
FOR d = -24 TO 24
  FOR i = 0 TO 11
    s = s + ROUND(xs(i), d) + TRUNCATE(xs(i), d)
  NEXT i
NEXT d
PRINT s
' expect:  2.39999999994249E+17 
r = 0
FOR i = 0 TO 11
  r = r + ROUND(xs(i)) * 3 + ROUND(xs(i), 1.5) + ROUND(xs(i), -0.5) + TRUNCATE(xs(i), 2.4)
NEXT i
PRINT r
' expect:  1.79999999994148E+16 
t = 0
FOR i = 1 TO 40
  x = i / 13 - 1.5
  t = t + TAN(x) + ASIN(x / 2) + ACOS(x / 3) + LOG2(i) + DEG(x) + RAD(i * 9)
  t = t + PI * i + TRUE - FALSE + MAXNUM / 1E300
NEXT i
PRINT t
' expect:  7190775534.21023 
OPTION ANGLE DEGREES
u = 0
FOR i = 1 TO 30
  u = u + TAN(i * 2.5) + ASIN(i / 31) + ACOS(-i / 31)
NEXT i
PRINT u
' expect:  38.7801762578921 
OPTION ANGLE RADIANS
' The errors, each on a late pass.
TRY
  FOR i = 5 TO 0 STEP -1
    v = LOG2(i)
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; v
' expect: LOG2: argument must be positive at 41  0 
END TRY
TRY
  FOR i = 1 TO 5
    v = ASIN(i / 3)
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; v
' expect: ASIN: argument out of range -1..1 at 49  1.5707963267949 
END TRY
TRY
  FOR i = 300 TO 320
    v = ROUND(1E300, i - 300)
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; v
' expect: Overflow or invalid numeric operation at 57  1E+300 
END TRY
TRY
  FOR i = 1 TO 5
    v = TRUNCATE(MAXNUM, 10 - i)
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; v
' expect: Overflow or invalid numeric operation at 65  1E+300 
END TRY
w = 0
TRY
  FOR i = 1 TO 5
    w = w + ROUND(123.456, -400) + TRUNCATE(5.5, 30) + ROUND(123.456, 400 * (i - 1))
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; w
' expect: Overflow or invalid numeric operation at 74  0 
END TRY

