' A name of the main program read and written from procedures whose own
' tables change: LOCAL in some activations only, a LOCAL of another name on
' the same hash chain, recursion between activations that differ.
total = 5
FUNCTION bump(own)
  IF own THEN LOCAL total
  total = total + 1
  bump = total
END FUNCTION
PRINT bump(0); total                     ' expect:  6  6 
PRINT bump(1); total                     ' expect:  1  6 
PRINT bump(0); total                     ' expect:  7  7 
PRINT bump(1); bump(0); total            ' expect:  1  8  8 

' AC shares a chain with TOTAL: a LOCAL AC hides nothing.
FUNCTION same_chain(n)
  LOCAL ac
  ac = n
  total = total + ac
  same_chain = total
END FUNCTION
PRINT same_chain(10); same_chain(1); total ' expect:  18  19  19 

' Each level hides TOTAL or not; the inner calls see their own.
FUNCTION nest(depth)
  IF depth MOD 2 = 1 THEN LOCAL total
  total = total + 100
  IF depth > 0 THEN nest = total + nest(depth - 1) * 1000 ELSE nest = total
END FUNCTION
total = 0
PRINT nest(3); total                     ' expect:  200100100100  200 

' A SUB passing the main program's variable on by reference.
SUB add_to(v, n)
  v = v + n
  calls = calls + 1
END SUB
calls = 0
total = 1
FOR i = 1 TO 5
  add_to(total, i)
NEXT i
PRINT total; calls                       ' expect:  16  5 
s$ = "text"
TRY
  add_to(s$, 1)
CATCH
  PRINT ERR$                             ' expect: Type mismatch in argument 1 for ADD_TO (number/string)
END TRY

' The result set by the FUNCTION's own name, several times; a SUB cannot.
FUNCTION last_of(n)
  LOCAL i
  FOR i = 1 TO n
    last_of = i * 2
  NEXT i
END FUNCTION
PRINT last_of(4); last_of(0)             ' expect:  8  0 
SUB set_other
  last_of = 3
END SUB
TRY
  set_other
CATCH
  PRINT ERR$                             ' expect: Cannot assign to procedure name LAST_OF
END TRY
END
