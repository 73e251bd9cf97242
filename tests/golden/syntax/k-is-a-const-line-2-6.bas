' The parser refuses this with: K is a CONST (line 1)
CONST k = 1
SHARED k   ' expect error: K is a CONST (line 2) - it cannot be SHARED - a CONST is seen everywhere already
