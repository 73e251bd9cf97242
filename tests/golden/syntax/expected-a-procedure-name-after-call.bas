' The parser refuses this with: Expected a procedure name after CALL
CALL 5   ' expect error: Expected a procedure name after CALL
