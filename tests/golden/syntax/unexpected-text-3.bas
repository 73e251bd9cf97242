' The parser refuses this with: Unexpected text: ,
FOR i = 1 TO 2
NEXT i, j   ' expect error: Unexpected text: ,
