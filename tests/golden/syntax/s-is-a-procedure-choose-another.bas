' The parser refuses this with: S is a procedure
CONST s = 1   ' expect error: S is a procedure - choose another name for the CONST
SUB s
END SUB
