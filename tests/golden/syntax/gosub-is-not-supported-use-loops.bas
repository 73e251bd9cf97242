' The parser refuses this with: GOSUB is not supported
GOSUB 10   ' expect error: GOSUB is not supported - use loops and procedures
