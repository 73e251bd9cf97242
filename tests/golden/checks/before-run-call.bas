' The call checks run before the walk, also in a normal run.
PRINT "never printed"
x$ = "n=" + 5
CALL Nowhere   ' expect error: Unknown procedure NOWHERE
