' The parser refuses this with: Missing NEXT for this FOR
FOR i = 1 TO 2   ' expect error: Missing NEXT for this FOR
PRINT i
