' Lists: APPEND, INSERT, REMOVE, FIND and the empty list.
DIM n$()
PRINT UBOUND(n$); SIZE(n$)                   ' expect: -1  0
TRY
  PRINT n$(0)
CATCH
  PRINT ERR$                                 ' expect: The list N$ is empty - APPEND adds to it
END TRY
APPEND(n$, "a")
APPEND(n$, "c")
INSERT(n$, 1, "b")
INSERT(n$, 3, "d")
PRINT n$(0); n$(1); n$(2); n$(3); SIZE(n$)   ' expect: abcd 4
PRINT FIND(n$, "c"); FIND(n$, "z"); FIND(n$, "a", 1)   ' expect:  2 -1 -1
REMOVE(n$, 0)
PRINT n$(0); SIZE(n$)                        ' expect: b 3
DIM v()
FOR i = 1 TO 20: APPEND(v, i * i): NEXT i
PRINT SIZE(v); v(19); FIND(v, 49)            ' expect:  20  400  6
FOR c = 1 TO 6
  TRY
    SELECT CASE c
    CASE 1: INSERT(n$, 5, "x")
    CASE 2: REMOVE(n$, 3)
    CASE 3: APPEND(v, "text")
    CASE 4: APPEND(n$, 5)
    CASE 5: APPEND(nolist, 1)
    CASE 6: DIM e(): REMOVE(e, 0)
    END SELECT
  CATCH
    PRINT c; ERR$
  END TRY
NEXT c
' expect:  1 INSERT: position 5 is outside N$ (0 to 2; 3 adds at the end)
' expect:  2 REMOVE: position 3 is outside N$ (0 to 2)
' expect:  3 APPEND: V holds numbers - "text" is text (VAL makes a number of it; a list of text needs a name with $)
' expect:  4 APPEND: N$ holds text - 5 is a number (STR$(5) makes text of it)
' expect:  5 APPEND: NOLIST is not a list yet - create it first with DIM NOLIST() or DIM NOLIST() = {...}
' expect:  6 REMOVE: E is empty
DIM m(2, 2)
APPEND(m, 1)                                 ' expect error: APPEND works on a list with one dimension - M has 2
