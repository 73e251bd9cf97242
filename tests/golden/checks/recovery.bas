' flags: -check
' Check mode recovers after a failed statement: a failed block header still
' has its body checked, a SUB whose header failed draws no "Unknown
' procedure" at its calls, a failed TYPE is skipped to END TYPE, and the
' words of a skipped line count as set.
PRINT "start"
FOR i = 1 TO
  PRINT 1 +
  y = 2
NEXT i
SUB Broken(a,
  PRINT a *
END SUB
CALL Broken(1)
TYPE T
  a, a
  b
END TYPE
SUB Fine(v)
  PRINT v
  PRINT v +
  PRINT v /
END SUB
IF missing THEN
  PRINT (
ELSE
  PRINT )
END IF
SELECT CASE y
  PRINT 2
CASE 1
  PRINT 3 +
END SELECT
skipped = 1 +
PRINT skipped, y
' expect stderr: tests/golden/checks/recovery.bas, line 7: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 8: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 11: Expected a parameter name
' expect stderr: tests/golden/checks/recovery.bas, line 12: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 16: Duplicate field A in TYPE T
' expect stderr: tests/golden/checks/recovery.bas, line 21: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 22: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 25: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 27: Expected an expression, found: )
' expect stderr: tests/golden/checks/recovery.bas, line 30: Expected CASE, found: PRINT
' expect stderr: tests/golden/checks/recovery.bas, line 32: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 34: Expected an expression, found: end of line
' expect stderr: tests/golden/checks/recovery.bas, line 24: warning: MISSING is read but never set - it is always 0 (a typo?)
' expect exit: 10
