' PRINT: numbers with their spaces, texts side by side, zones, TAB and the column.
PRINT 5                             ' expect:  5
PRINT -5; "|"                       ' expect: -5 |
PRINT "a"; "b"                      ' expect: ab
PRINT "a", "b"; "|"                 ' expect: a               b|
PRINT , "x"                         ' expect:                 x
PRINT "abc"; TAB(2); "x"            ' expect: abc
                                    ' expect:  x
PRINT "ab"; TAB(6); "x"; TAB(0); "y"  ' expect: ab   x
                                    ' expect: y
PRINT "abcdefghijklmnop", "q"       ' expect: abcdefghijklmnop                q
PRINT "r";
PRINT "s"                           ' expect: rs
PRINT "t",
PRINT "u"                           ' expect: t               u
PRINT                               ' expect: 
PRINT "after empty"                 ' expect: after empty
' Characters, not bytes, decide the zones and TAB: a two-byte letter takes one column.
PRINT "é", "|"                      ' expect: é               |
PRINT "ñandú"; TAB(8); "|"          ' expect: ñandú  |
' A semicolon at the end keeps the column for the next PRINT's comma.
PRINT "abc";
PRINT , "z"                         ' expect: abc             z
' The canonical number text.
PRINT 1E15; 999999999999999; 1/3    ' expect:  1E+15  999999999999999  0.333333333333333
PRINT 2 ^ 60; 1E-5; -1.5E-7; 0.1 + 0.2  ' expect:  1.15292150460685E+18  1E-5 -1.5E-7  0.3
PRINT -0; 1E20                      ' expect:  0  1E+20
' TAB rounds half up.
PRINT "a"; TAB(2.5); "b"            ' expect: a b
