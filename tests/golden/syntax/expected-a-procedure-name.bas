' The parser refuses this with: Expected a procedure name
SUB 5   ' expect error: Expected a procedure name
