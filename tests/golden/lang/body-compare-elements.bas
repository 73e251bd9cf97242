' Conditions in compiled bodies that compare an element at a LOCAL or
' parameter with a literal or another number: of a main-program array and
' of an array parameter, in IF, ELSEIF and DO conditions, with the index
' out of range on a late call.
DIM g(10)
FOR i = 0 TO 10: g(i) = (i * 7) MOD 5: NEXT i
FUNCTION count_small(n, lim)
  LOCAL k, c
  FOR k = 0 TO n
    IF g(k) < lim THEN c = c + 1
    IF g(k) = 4 THEN c = c + 100
  NEXT k
  RETURN c
END FUNCTION
FUNCTION first_over(a(), lim)
  LOCAL k
  k = 0
  DO WHILE a(k) <= lim
    k = k + 1
  LOOP
  RETURN k
END FUNCTION
SUB scan(a(), n, t)
  LOCAL k
  FOR k = 1 TO n
    IF a(k) > t THEN
      t = t + 1
    ELSEIF a(k) <> 0 THEN
      t = t - 1
    END IF
  NEXT k
END SUB
s = 0
FOR r = 1 TO 10
  s = s + count_small(10, r MOD 5) + first_over(g, r MOD 4)
NEXT r
PRINT s
' expect:  2063 
t = 0
FOR r = 1 TO 5
  scan(g, 10, t)
NEXT r
PRINT t
' expect:  2 
TRY
  FOR r = 8 TO 12
    s = s + count_small(r, 3)
  NEXT r
CATCH
  PRINT ERR$; " at"; ERRLINE; s
' expect: Index 11 out of range for array G (0 TO 10) at 10  2682 
END TRY
TRY
  FOR r = 1 TO 6
    s = s + first_over(g, r)
  NEXT r
CATCH
  PRINT ERR$; " at"; ERRLINE; s
' expect: Index 11 out of range for array A (0 TO 10) at 19  2687 
END TRY
TYPE pt
  x
END TYPE
DIM p AS pt
TRY
  FOR r = 1 TO 3
    IF r = 3 THEN g(2) = p
    s = s + count_small(10, 2)
  NEXT r
CATCH
  PRINT ERR$; " at"; ERRLINE; s
' expect: A whole structure cannot be used in an expression - use its fields, e.g. a.x at 10  3097 
END TRY
