' The parser refuses this with: Wrong number of arguments for LOCATE
LOCATE (1)   ' expect error: Wrong number of arguments for LOCATE
