' The parser refuses this with: FOR loop variable must be numeric
FOR i$ = 1 TO 2   ' expect error: FOR loop variable must be numeric
NEXT
