' An unclosed string is reported on the line where it starts.
x = 1
PRINT "abc   ' expect error: Missing closing quote
