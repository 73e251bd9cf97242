' Calls of compiled text FUNCTIONs as operands of LEN, ASC and comparisons,
' and as pieces of a text FUNCTION's RETURN: recursion, a FUNCTION that
' changes a variable, an empty text for ASC, an error inside on a late pass,
' and recursion over the limit.
FUNCTION tag$(s$, n)
  IF n > 2 THEN RETURN s$ + "!"
  RETURN LEFT$(s$, n)
END FUNCTION
FUNCTION build$(n)
  IF n = 0 THEN RETURN ""
  RETURN build$(n - 1) + CHR$(64 + n)
END FUNCTION
FUNCTION wrap$(s$)
  RETURN "<" + tag$(s$, 3) + ">" + tag$(s$, 1)
END FUNCTION
FUNCTION counted$(k)
  made = made + 1
  RETURN STR$(k)
END FUNCTION
FUNCTION code$(k)
  RETURN CHR$(k)
END FUNCTION
DIM w$(3)
w$(1) = "ab": w$(2) = "abc": w$(3) = "xyz"
t = 0: c = 0
FOR i = 1 TO 300
  k = i MOD 4
  t = t + LEN(tag$(w$(1 + i MOD 3), k)) + LEN(build$(k))
  IF tag$("abc", k) = "ab" THEN c = c + 1
  IF tag$(w$(2), k) < tag$(w$(3), k) THEN c = c + 10
  IF build$(k) = w$(k MOD 3 + 1) THEN c = c + 100
  IF LEN(tag$("q", k)) > 0 THEN t = t + ASC(tag$("q", k))
  t = t + LEN(counted$(i))
NEXT i
PRINT t; c; made
PRINT wrap$("hi"); " "; build$(12); " "; LEN(wrap$("abc"))
FOR i = 1 TO 3
  TRY
    PRINT ASC(tag$("z", i - 1));
  CATCH
    PRINT " [" + ERR$ + "]";
  END TRY
NEXT i
PRINT
s = 0
TRY
  FOR i = 70 TO 0 STEP -10
    s = s + ASC(code$(i)) + LEN(code$(i))
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; s; i
END TRY
FOR n = 997 TO 1000 STEP 3
  TRY
    PRINT LEN(build$(n));
  CATCH
    PRINT " "; ERR$
  END TRY
NEXT n
' expect:  27167  2325  300 
' expect: <hi!>h ABCDEFGHIJKL  7 
' expect:  [ASC needs a non-empty string] 122  122 
' expect: CHR$: character code must be an integer 1-1114111 (Unicode) 21  287  0 
' expect:  997  Recursion too deep (over 1000 calls)
