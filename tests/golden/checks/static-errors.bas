' flags: -check
' The call checks and the type checks: check mode reports every error, one
' line each, in the order the checks run (the call checks first, then the
' walk over the tree), and nothing runs.
PRINT "never printed"
PRINT LEFT$("a")
CALL Nowhere
CALL Twice(1)
Show
PRINT Show(1)
x = Twice(1, 2)
CALL Show(1, 2, 3)
TYPE Point
  x, y
END TYPE
DIM p AS Point
a$ = 5
x = "a"
PRINT "n=" + 5
PRINT "n=" & n
PRINT p + 1
PRINT LEN(5)
PRINT MID$("abc", "1")
PRINT -"a"
PRINT 1 < "a"
PRINT "a" * 2
arr(1) = 5
SUB Show(s, t = 2)
  PRINT s; t
END SUB
FUNCTION Twice(v)
  Twice = 2 * v
END FUNCTION
' expect stderr: tests/golden/checks/static-errors.bas, line 6: Wrong number of arguments for function LEFT$
' expect stderr: tests/golden/checks/static-errors.bas, line 7: Unknown procedure NOWHERE
' expect stderr: tests/golden/checks/static-errors.bas, line 8: TWICE is a FUNCTION - use it in an expression, not with CALL
' expect stderr: tests/golden/checks/static-errors.bas, line 9: Wrong number of arguments for SHOW
' expect stderr: tests/golden/checks/static-errors.bas, line 10: SHOW is a SUB - call it with CALL
' expect stderr: tests/golden/checks/static-errors.bas, line 11: Wrong number of arguments for TWICE
' expect stderr: tests/golden/checks/static-errors.bas, line 12: Wrong number of arguments for SHOW
' expect stderr: tests/golden/checks/static-errors.bas, line 17: Number assigned to a string variable
' expect stderr: tests/golden/checks/static-errors.bas, line 18: String assigned to a numeric variable
' expect stderr: tests/golden/checks/static-errors.bas, line 19: Cannot add a number to a string (convert with STR$ or VAL)
' expect stderr: tests/golden/checks/static-errors.bas, line 20: Operator & joins only strings (convert numbers with STR$)
' expect stderr: tests/golden/checks/static-errors.bas, line 21: A whole structure cannot be used in an expression - use its fields, e.g. a.x
' expect stderr: tests/golden/checks/static-errors.bas, line 22: LEN: argument 1 must be a string
' expect stderr: tests/golden/checks/static-errors.bas, line 23: MID$: argument 2 must be a number
' expect stderr: tests/golden/checks/static-errors.bas, line 24: Expected a number, found a string
' expect stderr: tests/golden/checks/static-errors.bas, line 25: Cannot compare a number with a string
' expect stderr: tests/golden/checks/static-errors.bas, line 26: Arithmetic on a string
' expect stderr: tests/golden/checks/static-errors.bas, line 27: Unknown function or array ARR (arrays are declared with DIM)
' expect stderr: tests/golden/checks/static-errors.bas, line 20: warning: N is read but never set - it is always 0 (a typo?)
' expect exit: 10
