' flags: -check
' A CONST used before its line, and EXIT outside its loop or procedure (the
' EXIT checks run after the walk). EXIT FOR counts any enclosing FOR, however
' deep the blocks.
PRINT K(1)
PRINT K
FOR K = 1 TO 2
NEXT K
DIM K(3)
CONST K = 3
FOR i = 1 TO 2
  IF i = 2 THEN
    DO
      EXIT FOR
    LOOP
  END IF
  EXIT DO
NEXT i
EXIT FOR
EXIT SUB
SUB Tidy
  DO
    EXIT DO
    EXIT SUB
  LOOP
  FOR j = 1 TO 2
    EXIT FUNCTION
  NEXT j
END SUB
FUNCTION Half(v)
  Half = v / 2
  EXIT FOR
END FUNCTION
' expect stderr: tests/golden/checks/consts-exits.bas, line 5: K is a CONST (line 10), not an array or a function
' expect stderr: tests/golden/checks/consts-exits.bas, line 6: K is a CONST - use it after its CONST line (10)
' expect stderr: tests/golden/checks/consts-exits.bas, line 7: K is a CONST - use it after its CONST line (10)
' expect stderr: tests/golden/checks/consts-exits.bas, line 9: K is a CONST - use it after its CONST line (10)
' expect stderr: tests/golden/checks/consts-exits.bas, line 17: EXIT DO outside a DO loop
' expect stderr: tests/golden/checks/consts-exits.bas, line 19: EXIT FOR outside a FOR loop
' expect stderr: tests/golden/checks/consts-exits.bas, line 20: EXIT SUB/FUNCTION outside a procedure
' expect stderr: tests/golden/checks/consts-exits.bas, line 32: EXIT FOR outside a FOR loop
' expect exit: 10
