' Steps of a body that add a literal to a parameter or LOCAL (i = i + 1,
' j = j - 1): counts, and an overflow on a late call.
FUNCTION span(lo, hi)
  LOCAL c
  DO WHILE lo < hi
    lo = lo + 1: hi = hi - 2
    c = c + 1
  LOOP
  RETURN c * 1000 + lo - hi
END FUNCTION
s = 0
FOR k = 1 TO 50
  s = s + span(k, 200 - k)
NEXT k
PRINT s
' expect:  2500050 
FUNCTION grow(k, n)
  LOCAL c
  DO WHILE c < n
    k = k + 5E307
    c = c + 1
  LOOP
  RETURN c
END FUNCTION
TRY
  FOR k = 1 TO 5
    s = grow(1, k)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE; k; s
' expect: Overflow or invalid numeric operation at 20  4  3 
END TRY
