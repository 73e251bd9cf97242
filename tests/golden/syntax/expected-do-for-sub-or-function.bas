' The parser refuses this with: Expected DO, FOR, SUB or FUNCTION after EXIT
EXIT WHILE   ' expect error: Expected DO, FOR, SUB or FUNCTION after EXIT
