' The parser refuses this with: K is a CONST (line 1)
CONST k = 1, k = 2   ' expect error: K is a CONST (line 2) - it cannot be defined again
