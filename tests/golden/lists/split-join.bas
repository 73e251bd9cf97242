' SPLIT and JOIN$ with plain separators.
n = SPLIT("a,,b", p$)
PRINT n; "["; p$(1); "]["; p$(2); "]["; p$(3); "]"   ' expect:  3 [a][][b]
PRINT LBOUND(p$); UBOUND(p$)   ' expect:  1  3
n = SPLIT("1::2:3", p$, "::")
PRINT n; p$(1); "|"; p$(2)     ' expect:  2 1|2:3
n = SPLIT("plain", p$, ";")
PRINT n; p$(1)                 ' expect:  1 plain
n = SPLIT("", p$)
PRINT n; "["; p$(1); "]"       ' expect:  1 []
n = SPLIT("x,", p$)
PRINT n; "["; p$(2); "]"       ' expect:  2 []
n = SPLIT("aaa", p$, "aa")
PRINT n; "["; p$(1); "]["; p$(2); "]"   ' expect:  2 [][a]
PRINT JOIN$(p$, "-")           ' expect: -a
DIM num() = {1, 2.5, -3}
PRINT JOIN$(num)               ' expect: 1,2.5,-3
PRINT JOIN$(num, "; ")         ' expect: 1; 2.5; -3
DIM e$()
PRINT "["; JOIN$(e$); "]"      ' expect: []
TRY
  n = SPLIT(5, p$)
CATCH
  PRINT ERR$                   ' expect: SPLIT: the first argument must be a string
END TRY
TRY
  n = SPLIT("a", p$, "")
CATCH
  PRINT ERR$                   ' expect: SPLIT: the separator cannot be empty
END TRY
TRY
  n = SPLIT("a", p$, 9)
CATCH
  PRINT ERR$                   ' expect: SPLIT: the separator must be a string, e.g. "," or CHR$(9)
END TRY
TRY
  n = SPLIT("a", q)
CATCH
  PRINT ERR$                   ' expect: SPLIT needs a string array, e.g. parts$
END TRY
v = 1
TRY
  PRINT JOIN$(v)
CATCH
  PRINT ERR$                   ' expect: JOIN$ needs an array name, e.g. JOIN$(parts$)
END TRY
DIM m(1, 1)
TRY
  PRINT JOIN$(m)
CATCH
  PRINT ERR$                   ' expect: JOIN$ needs a one-dimensional array
END TRY
TYPE P
  x
END TYPE
DIM ps(1) AS P
TRY
  PRINT CSVLINE$(ps)
CATCH
  PRINT ERR$                   ' expect: CSVLINE$ needs an array of strings or numbers
END TRY
