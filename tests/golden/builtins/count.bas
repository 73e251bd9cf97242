' An argument count outside the table is refused before the run starts.
PRINT "never printed"
PRINT LEN()                    ' expect error: Wrong number of arguments for function LEN
