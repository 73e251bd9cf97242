' The parser refuses this with: GOTO is not supported
GOTO 10   ' expect error: GOTO is not supported - use loops and procedures
