' Names found once and remembered must still mean what the lookup rules say in
' every later activation: the same name as a parameter of one procedure and a
' main-program variable in another, LOCAL in some activations of a recursion
' only, a name that a later call creates, EXTERNAL procedures called from
' internal ones, and procedures reached through a computed name, CALLFUNC and
' a SORT compare FUNCTION.
x = 5
FOR k = 1 TO 2
  CALL par(k + 0)
  CALL glob
NEXT k
PRINT
PRINT x                                  ' expect: par 11 glob 6 par 12 glob 7
                                         ' expect:  7
' Recursion where only the odd levels declare LOCAL z.
CALL rec(3)
PRINT
PRINT z                                  ' expect:  3 : 1  2 : 1  1 : 1  0 : 2 / 0 : 2 / 1 : 1 / 2 : 2 / 3 : 1
                                         ' expect:  2
' A name read by one procedure before another one creates it in the main program.
CALL reader
CALL maker
CALL reader
PRINT
PRINT made                               ' expect: [ 0 ][ 7 ]
                                         ' expect:  7
' EXTERNAL procedures called from an internal one: the parameter is the
' caller's variable, the other names are the EXTERNAL procedure's own, afresh
' at every call; the internal one still sees the main program's names.
g = 1
CALL intl
CALL intl
PRINT
PRINT g                                  ' expect: e 2  1 e 3  1 i 3 e 4  1 e 5  1 i 5
                                         ' expect:  5
' Procedures named by a computed string, with different parameter names at the same position.
FOR i = 1 TO 4
  CALL "S" + STR$(1 + i MOD 2), i
NEXT i
PRINT
PRINT y; w                               ' expect: s2 1 s1 2 s2 3 s1 4
                                         ' expect:  0  40
PRINT CALLFUNC("twice", 5); CALLFUNC$("bang$", "a"); CALLFUNC("twice", CALLFUNC("twice", 1))   ' expect:  10 a! 4
' A compare FUNCTION whose parameters have the names of main-program variables.
a = 100: b = 200
DIM l(5)
FOR i = 0 TO 5: l(i) = (i * 7) MOD 6: NEXT i
SORT(l, "desc")
FOR i = 0 TO 5: PRINT l(i);: NEXT i
PRINT a; b; calls > 0                    ' expect:  5  4  3  2  1  0  100  200  1
' LOCAL arrays in some activations hide the main program's array of the same name.
DIM arr(3)
CALL arrs(1)
CALL arrs(0)
CALL arrs(1)
PRINT arr(1)                             ' expect:  11  10  11  10
' A reference parameter passed on down a recursion: every level changes the caller's variable.
cnt = 0
CALL deepref(cnt, 5)
PRINT cnt                                ' expect:  5
' A default value that names a later parameter reads the main program's variable of that name.
later = 9
CALL dflt(1)
CALL dflt(1, 2, 3)                       ' expect:  1  9  4
                                         ' expect:  1  2  3
END
SUB par(x)
  x = x + 10
  PRINT "par"; x;
END SUB
SUB glob
  x = x + 1
  PRINT "glob"; x;
END SUB
SUB rec(n)
  IF n MOD 2 = 1 THEN LOCAL z
  z = z + 1
  PRINT n; ":"; z;
  IF n > 0 THEN CALL rec(n - 1)
  PRINT "/"; n; ":"; z;
END SUB
SUB reader
  PRINT "["; made; "]";
END SUB
SUB maker
  made = 7
END SUB
SUB intl
  CALL ext(g)
  CALL ext(g)
  PRINT "i"; g;
END SUB
EXTERNAL SUB ext(g)
  g = g + 1
  h = h + 1
  PRINT "e"; g; h;
END SUB
SUB s1(y)
  PRINT "s1"; y;
  w = y * 10
END SUB
SUB s2(w)
  PRINT "s2"; w;
END SUB
FUNCTION twice(v)
  twice = v * 2
END FUNCTION
FUNCTION bang$(v$)
  bang$ = v$ + "!"
END FUNCTION
FUNCTION desc(a, b)
  calls = calls + 1
  desc = b - a
END FUNCTION
SUB arrs(f)
  IF f THEN LOCAL arr(3)
  arr(1) = arr(1) + 10 + f
  PRINT arr(1);
END SUB
SUB deepref(c, n)
  c = c + 1
  IF n > 1 THEN CALL deepref(c, n - 1)
END SUB
SUB dflt(p, q = later, later = 4)
  PRINT p; q; later
END SUB
