' A static error stops a normal run before its first statement: nothing is
' printed, and the report names the line of the error.
PRINT "never printed"
a$ = LEFT$(b$, 1)
a$ = 5   ' expect error: Number assigned to a string variable
