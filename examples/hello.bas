' hello.bas - the program `make run` starts when no PROG is given.
PRINT "Hello from orvelin."
PRINT "Numbers print with a leading space:"; 6 * 7
PRINT "Text is UTF-8: caf" + CHR$(233) + " " + CHR$(8364)
FOR i = 1 TO 3
  PRINT "line"; i
NEXT i
