' Operator precedence and associativity, from OR (loosest) to "^" (tightest).
PRINT 1 OR 0 AND 0; (1 OR 0) AND 0                  ' expect:  1  0
PRINT NOT 2 > 1; NOT 0 AND 0; NOT 1 = 2 AND 1       ' expect:  0  0  1
PRINT 1 + 2 = 3; 2 * 3 > 5; "a" & "b" = "ab"        ' expect:  1  1  1
PRINT 10 - 2 - 3; 100 / 10 / 2; 7 \ 2 * 2           ' expect:  5  5  6
PRINT 7 MOD 3 * 2; 2 + 3 * 4 ^ 2; 2 ^ 3 * 2         ' expect:  2  50  16
PRINT -3 ^ 2; -2 ^ 2 * 3; 2 * -3; 2 ^ -1            ' expect: -9 -12 -6  0.5
PRINT 2 ^ 3 ^ 2; + + 4; - - 4; 2 ^ +3               ' expect:  64  4  4  8
