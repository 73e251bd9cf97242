' The parser refuses this with: K is a CONST (line 1)
CONST k = 1
LOCAL k   ' expect error: K is a CONST (line 2) - it cannot be a LOCAL variable - choose another name
