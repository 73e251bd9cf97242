' The parser refuses this with: K is a CONST (line 1)
CONST k = 1
DIM k(3)   ' expect error: K is a CONST (line 2) - it cannot be an array or a structure
