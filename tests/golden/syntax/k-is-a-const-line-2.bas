' The parser refuses this with: K is a CONST (line 1)
CONST k = 1
FOR k = 1 TO 2   ' expect error: K is a CONST (line 2) - it cannot be a FOR variable
NEXT
