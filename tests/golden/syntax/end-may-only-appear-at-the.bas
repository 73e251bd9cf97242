' The parser refuses this with: END may only appear at the end of the main program; use STOP
FOR i = 1 TO 2
END   ' expect error: END may only appear at the end of the main program; use STOP to stop
NEXT
