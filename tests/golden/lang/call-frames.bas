' Activations reuse their storage: parameters of procedures of different
' lengths at the same depth, calls nested in the arguments of a call being
' bound, a binding cut short by an error, and parameters read straight from
' their entries (a reference parameter, one that holds a record or a text).
TYPE Pt
  n
END TYPE
' Procedures of one and of five parameters take turns at the same depths.
FOR k = 1 TO 3
  PRINT one(k); five(k, 2, 3, 4, 5); one(five(one(k), k, one(1), 1, five(1, 1, 1, 1, k)));
NEXT k
PRINT                                  ' expect:  2  15  12  3  16  15  4  17  18
' Calls nested in the arguments of calls to the same FUNCTION.
PRINT add(add(1, add(2, 3)), add(add(4, 5), 6)); fib(15)   ' expect:  21  610
' A reference parameter to the caller's parameter, down a recursion.
PRINT bump(3)                          ' expect:  6
' An error while the arguments are bound (the text is released), then calls as usual.
FOR k = 1 TO 3
  TRY
    PRINT glue$("a" + STR$(k), k / (k - 2)); " ";
  CATCH
    PRINT ERR$; " ";
  END TRY
NEXT k
PRINT                                  ' expect: a1-1 Division by zero a33
PRINT one(1)                           ' expect:  2
' A numeric parameter given a record, then read; text parameters.
TRY
  PRINT holder(1)
CATCH
  PRINT ERR$                           ' expect: A whole structure cannot be used in an expression - use its fields, e.g. a.x
END TRY
t$ = "ab"
PRINT twice$(t$); twice$(twice$("c")); t$   ' expect: ababccccab
' RETURN of the wrong kind in both directions.
TRY
  PRINT num$(1)
CATCH
  PRINT ERR$                           ' expect: Function NUM$ returns the wrong type (number/string)
END TRY
TRY
  PRINT txt(1)
CATCH
  PRINT ERR$                           ' expect: Function TXT returns the wrong type (number/string)
END TRY
PRINT num$(0); txt(0)                  ' expect: ok 2
' A name of the main program read by a procedure, then hidden by LOCAL in the
' same activation (settled at first, or already holding a LOCAL); the caller
' keeps its own meaning of the name after calls that declared it LOCAL or
' created main-program names.
q = 1
CALL hide
CALL hide2
PRINT q; newname                       ' expect:  1  5  1  5  1  0
s = 0
FOR k = 1 TO 3
  s = s + q + withlocal(k) + q
NEXT k
PRINT s; q; newname                    ' expect:  612  1  3
' One name made LOCAL by either of two statements, in turns, and a third
' activation where it stays the main program's.
w = 50
CALL two(1)
CALL two(0)
CALL two(1)
CALL two(2)
PRINT w                                ' expect:  2  1  2  53  53
' More LOCALs than one chunk of a frame holds (texts, an array, a record), down
' a recursion, left by an error at the bottom once, then run again.
TRY
  PRINT many$(3, 1)
CATCH
  PRINT ERR$                           ' expect: bottom reached
END TRY
PRINT many$(3, 0); "["; l1$; "]"       ' expect: 3a3b3c3d3e3f3g3h3i3j/2a2b2c2d2e2f2g2h2i2j/1a1b1c1d1e1f1g1h1i1j/[]
END
FUNCTION one(a)
  RETURN a + 1
END FUNCTION
FUNCTION five(a, b, c, d, e)
  RETURN a + b + c + d + e
END FUNCTION
FUNCTION add(a, b)
  RETURN a + b
END FUNCTION
FUNCTION fib(n)
  IF n < 2 THEN RETURN n
  RETURN fib(n - 1) + fib(n - 2)
END FUNCTION
FUNCTION bump(n)
  CALL inc(n)
  IF n < 6 THEN RETURN bump(n)
  RETURN n
END FUNCTION
SUB inc(x)
  x = x + 1
END SUB
FUNCTION glue$(s$, x)
  RETURN s$ + STR$(x)
END FUNCTION
FUNCTION holder(x)
  DIM r AS Pt
  x = r
  RETURN x + 1
END FUNCTION
FUNCTION twice$(s$)
  RETURN s$ + s$
END FUNCTION
FUNCTION num$(x)
  IF x = 0 THEN RETURN "ok"
  RETURN x
END FUNCTION
FUNCTION txt(x)
  IF x = 0 THEN RETURN x + 2
  RETURN "t"
END FUNCTION
SUB hide
  FOR k = 1 TO 2
    PRINT q;
    IF k = 1 THEN LOCAL q
    q = 5
  NEXT k
END SUB
SUB hide2
  LOCAL a
  FOR k = 1 TO 2
    PRINT q;
    IF k = 1 THEN LOCAL q
    q = 5
  NEXT k
END SUB
FUNCTION withlocal(n)
  LOCAL q
  q = n * 100
  newname = newname + 1
  RETURN q + n
END FUNCTION
FUNCTION many$(n, fail)
  LOCAL l1$, l2$, l3$, l4$, l5$, l6$, l7$, l8$, l9$, la(3), lr AS Pt
  IF n = 0 THEN
    IF fail THEN ERROR "bottom reached"
    RETURN ""
  END IF
  l1$ = STR$(n) + "a": l2$ = STR$(n) + "b": l3$ = STR$(n) + "c": l4$ = STR$(n) + "d"
  l5$ = STR$(n) + "e": l6$ = STR$(n) + "f": l7$ = STR$(n) + "g": l8$ = STR$(n) + "h"
  l9$ = STR$(n) + "i": la(1) = n: lr.n = n
  t$ = l1$ + l2$ + l3$ + l4$ + l5$ + l6$ + l7$ + l8$ + l9$ + STR$(la(1) * lr.n / n) + "j/"
  RETURN t$ + many$(n - 1, fail)
END FUNCTION
SUB two(f)
  IF f = 1 THEN LOCAL w
  IF f = 0 THEN LOCAL w
  w = w + 1 + f
  PRINT w;
END SUB
