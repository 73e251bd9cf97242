' REPLACE$ built a big result in a growing buffer outside the allocator's limits and copied it once more at the end (two full copies at once).
' Under AddressSanitizer a text with many hits took quadratic time (strstr once per hit measured the rest of the text each time).
' The result is now written straight into its own block, the hits found in one pass; these cases check the lengths, the joins and patterns that overlap themselves.
a$ = STRING$(3000, "x")
w$ = REPLACE$(STRING$(1000, "x"), "x", "ab")
b$ = REPLACE$(a$, "x", w$)
PRINT LEN(b$); LEFT$(b$, 4); RIGHT$(b$, 3)     ' expect:  6000000 ababbab
PRINT LEN(REPLACE$(a$ + "yz", "x", ""))        ' expect:  2
PRINT REPLACE$("a-b--c", "-", "+=")            ' expect: a+=b+=+=c
PRINT REPLACE$("aaa", "aa", "b")               ' expect: ba
PRINT "["; REPLACE$("xx", "x", ""); "]"        ' expect: []
m$ = REPLACE$(STRING$(2000000, "x"), "x", "yz")
PRINT LEN(m$); RIGHT$(m$, 3)                   ' expect:  4000000 zyz
PRINT LEN(REPLACE$(m$, "zy", ""))              ' expect:  2
PRINT REPLACE$("aabaabaaab", "aabaaab", "Z")   ' expect: aabZ
PRINT REPLACE$("abababc", "ababc", "Y")        ' expect: abY
PRINT REPLACE$("ab", "abc", "Y")               ' expect: ab
