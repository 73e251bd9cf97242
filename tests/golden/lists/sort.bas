' SORT: stable merge sort, ascending, descending, or by a compare FUNCTION.
DIM t() = {3, 1, 2}
x = SORT(t)
PRINT t(0); t(1); t(2)         ' expect:  1  2  3
x = SORT(t, 1)
PRINT t(0); t(1); t(2)         ' expect:  3  2  1
DIM n$() = {"b", "B", "a", "A", "10", "2"}
x = SORT(n$)
PRINT JOIN$(n$, " ")           ' expect: 10 2 A B a b
x = SORT(n$, -1)
PRINT JOIN$(n$, " ")           ' expect: b a B A 2 10
' A compare FUNCTION: b - a sorts descending; equal keys keep their order.
FUNCTION Desc(a, b)
  Desc = b - a
END FUNCTION
DIM k() = {1, 3, 2, 3, 1}
x = SORT(k, "desc")
PRINT JOIN$(k)                 ' expect: 3,3,2,1,1
' Stability: sort words by length only; words of one length keep their order.
FUNCTION ByLen(a$, b$)
  ByLen = LEN(a$) - LEN(b$)
END FUNCTION
DIM w$() = {"ccc", "bb", "aaa", "d", "ee", "f"}
x = SORT(w$, "ByLen")
PRINT JOIN$(w$, " ")           ' expect: d f bb ee ccc aaa
' Equal numbers keep their order when descending too (checked through a key list).
DIM e() = {2, 1, 2, 1}
x = SORT(e, 1)
PRINT JOIN$(e)                 ' expect: 2,2,1,1
' Fewer than two elements: nothing to do.
DIM one() = {5}
PRINT SORT(one); one(0)        ' expect:  0  5
DIM none$()
PRINT SORT(none$); SIZE(none$) ' expect:  0  0
' Errors.
DIM mix() = {1, 2}
TRY
  q = 1
  x = SORT(q)
CATCH
  PRINT ERR$                   ' expect: SORT: the first argument must be an array name, e.g. SORT(t) or SORT(names$)
END TRY
DIM m(2, 2)
TRY
  x = SORT(m)
CATCH
  PRINT ERR$                   ' expect: SORT: the array must be one-dimensional
END TRY
TRY
  x = SORT(mix, "NoSuch")
CATCH
  PRINT ERR$                   ' expect: SORT: NoSuch must be a FUNCTION that returns a number
END TRY
SUB Nothing(a, b)
END SUB
TRY
  x = SORT(mix, "Nothing")
CATCH
  PRINT ERR$                   ' expect: SORT: Nothing must be a FUNCTION that returns a number
END TRY
FUNCTION Name$(a, b)
  Name$ = "x"
END FUNCTION
TRY
  x = SORT(mix, "name$")
CATCH
  PRINT ERR$                   ' expect: SORT: name$ must be a FUNCTION that returns a number
END TRY
TYPE P
  x
END TYPE
DIM ps(1) AS P
TRY
  x = SORT(ps)
CATCH
  PRINT ERR$                   ' expect: SORT: only arrays of numbers or of strings
END TRY
