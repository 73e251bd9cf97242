' REPLACE$ built a big result in a growing buffer outside the allocator's limits and copied it once more at the end (two full copies at once).
' The result is now written straight into its own block; these sizes check the lengths and the joins.
a$ = STRING$(3000, "x")
w$ = REPLACE$(STRING$(1000, "x"), "x", "ab")
b$ = REPLACE$(a$, "x", w$)
PRINT LEN(b$); LEFT$(b$, 4); RIGHT$(b$, 3)     ' expect:  6000000 ababbab
PRINT LEN(REPLACE$(a$ + "yz", "x", ""))        ' expect:  2
PRINT REPLACE$("a-b--c", "-", "+=")            ' expect: a+=b+=+=c
PRINT REPLACE$("aaa", "aa", "b")               ' expect: ba
PRINT "["; REPLACE$("xx", "x", ""); "]"        ' expect: []
