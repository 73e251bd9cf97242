' Procedures named by a text, looked up again and again from the main
' program and from a module in turn: each finds its own module's procedure
' of that name, whichever found the name before it.
USE "lib/named.bas" AS nm
FOR i = 1 TO 3
  PRINT CALLFUNC("pick", i); nm.Via(i); CALLFUNC("PICK", i);
NEXT i
PRINT                            ' expect:  10  100  10  20  200  20  30  300  30
FOR i = 1 TO 2
  CALL "show", i
  CALL nm.ViaSub(i)
  CALL "SHOW", i
NEXT i
PRINT                            ' expect: main 1 named 1 main 1 main 2 named 2 main 2
FUNCTION Pick(n)
  Pick = n * 10
END FUNCTION
SUB Show(n)
  PRINT "main"; n;
END SUB
