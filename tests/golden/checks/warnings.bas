' Warnings go to standard error in a normal run too; the program runs and
' its exit status stays 0. A name read but never set is reported once, at
' its first read.
PRINT total; total   ' expect:  0  0
PRINT total          ' expect:  0
PRINT name$; "|"     ' expect: |
LOCAL z
z = 1
PRINT z              ' expect:  1
IF z THEN
  LOCAL w
END IF
CALL Work            ' expect:  2
' A DIM anywhere in the program, even later in the source, declares the array.
b(1) = 5
PRINT b(1)           ' expect:  5
DIM b(3)
SUB Work
  LOCAL inner
  inner = 2
  PRINT inner
END SUB
' expect stderr: tests/golden/checks/warnings.bas, line 7: warning: LOCAL outside a SUB or FUNCTION has no effect - these are ordinary variables of the program
' expect stderr: tests/golden/checks/warnings.bas, line 11: warning: LOCAL outside a SUB or FUNCTION has no effect - these are ordinary variables of the program
' expect stderr: tests/golden/checks/warnings.bas, line 4: warning: TOTAL is read but never set - it is always 0 (a typo?)
' expect stderr: tests/golden/checks/warnings.bas, line 6: warning: NAME$ is read but never set - it is always "" (a typo?)
