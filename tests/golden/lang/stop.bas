' STOP n ends the run with that exit status.
PRINT "before"                          ' expect: before
STOP 3                                  ' expect exit: 3
PRINT "after"
