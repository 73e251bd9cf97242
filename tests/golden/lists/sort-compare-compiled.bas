' SORT with a compare FUNCTION whose body compiles: numbers and texts,
' stability, a FUNCTION that changes a variable or gives up on a late call,
' and the errors of a FUNCTION that does not fit the array.
FUNCTION desc(a, b)
  RETURN b - a
END FUNCTION
FUNCTION bylen(a$, b$)
  IF LEN(a$) <> LEN(b$) THEN RETURN LEN(a$) - LEN(b$)
  IF a$ < b$ THEN RETURN -1
  IF a$ > b$ THEN RETURN 1
  RETURN 0
END FUNCTION
FUNCTION tens(a, b)
  RETURN a \ 10 - b \ 10
END FUNCTION
DIM v(11), w$(7)
DATA 31, 5, 17, 5, 90, -3, 42, 17, 0, 88, 13, 5
FOR i = 0 TO 11: READ v(i): NEXT i
SORT(v, "desc")
FOR i = 0 TO 11: PRINT v(i);: NEXT i
PRINT
' expect:  90  88  42  31  17  17  13  5  5  5  0 -3 
SORT(v, "tens")
FOR i = 0 TO 11: PRINT v(i);: NEXT i
PRINT
' expect:  5  5  5  0 -3  17  17  13  31  42  88  90 
DATA "pear", "fig", "apple", "kiwi", "", "plum", "date", "éclair"
FOR i = 0 TO 7: READ w$(i): NEXT i
SORT(w$, "bylen")
FOR i = 0 TO 7: PRINT "["; w$(i); "]";: NEXT i
PRINT
' expect: [][fig][date][kiwi][pear][plum][apple][éclair]
calls = 0
FUNCTION counted(a, b)
  calls = calls + 1
  RETURN a - b
END FUNCTION
SORT(v, "counted")
PRINT v(0); v(11); calls > 0
' expect: -3  90  1 
FUNCTION risky(a, b)
  RETURN 100 / (a - 88) - 100 / (b - 88)
END FUNCTION
TRY
  SORT(v, "risky")
CATCH
  PRINT ERR$; " at"; ERRLINE
' expect: Division by zero at 42 
END TRY
FUNCTION three(a, b, c)
  RETURN a - b
END FUNCTION
TRY
  SORT(v, "three")
CATCH
  PRINT ERR$
' expect: Wrong number of arguments for THREE
END TRY
TRY
  SORT(w$, "desc")
CATCH
  PRINT ERR$
' expect: Type mismatch in argument 1 for DESC (number/string)
END TRY
TRY
  SORT(v, "bylen")
CATCH
  PRINT ERR$
' expect: Type mismatch in argument 1 for BYLEN (number/string)
END TRY
