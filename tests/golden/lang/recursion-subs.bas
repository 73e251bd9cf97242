' Recursive SUBs and FUNCTIONs with arrays and records, called by the
' body's own steps: references passed down (a variable, a LOCAL, an
' element, a record), arrays passed down, the recursion limit, errors
' deep inside, and a main-program variable changed on the way down.
SUB walk(n, acc)
  IF n = 0 THEN EXIT SUB
  acc = acc + n
  walk(n - 1, acc)
END SUB
t = 0
walk(900, t)
PRINT t
' expect:  405450 
TRY
  walk(1200, t)
CATCH
  PRINT ERR$; " at"; ERRLINE; t
' expect: Recursion too deep (over 1000 calls) at 8  1105950 
END TRY
SUB down(n, v(), k)
  LOCAL here
  here = n * 2
  IF n = 0 THEN
    v(k) = v(k) + 1
    EXIT SUB
  END IF
  down(n - 1, v, k)
  v(n) = v(n) + here
  down2(n - 1, here)
  v(0) = v(0) + here
END SUB
SUB down2(n, x)
  x = x + 1
END SUB
DIM w(20)
down(15, w, 3)
PRINT w(0); w(3); w(15)
' expect:  255  7  30 
TRY
  down(25, w, 1)
CATCH
  PRINT ERR$; " at"; ERRLINE; w(0); w(1)
' expect: Index 21 out of range for array V (0 TO 20) at 28  695  5 
END TRY
DIM q(10)
SUB bump(n, e)
  IF n = 0 THEN EXIT SUB
  e = e + n
  bump(n - 1, e)
  e = e * 2
END SUB
bump(10, q(4))
PRINT q(4)
' expect:  56320 
TYPE P
  x
  y
END TYPE
DIM ps(3) AS P
SUB mv(n, r AS P)
  IF n = 0 THEN EXIT SUB
  r.x = r.x + n
  mv(n - 1, r)
  r.y = r.y + 1
END SUB
mv(50, ps(2))
PRINT ps(2).x; ps(2).y
' expect:  1275  50 
FUNCTION sumr(a(), i)
  IF i = 0 THEN RETURN 0
  RETURN sumr(a, i - 1) + a(i)
END FUNCTION
DIM v(900)
FOR i = 1 TO 900: v(i) = i MOD 7: NEXT i
FOR k = 1 TO 3
  x = sumr(v, 900 - k)
NEXT k
PRINT x
' expect:  2689 
DIM small(5)
TRY
  FOR k = 1 TO 3
    x = sumr(small, 3 * k)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE
' expect: Index 6 out of range for array A (0 TO 5) at 71 
END TRY
FUNCTION depth(r AS P, n)
  IF n = 0 THEN RETURN r.x
  RETURN depth(r, n - 1) + 1
END FUNCTION
FOR k = 1 TO 3
  x = depth(ps(2), 700 + k)
NEXT k
PRINT x
' expect:  1978 
g = 0
SUB glob(n)
  IF n = 0 THEN
    g = g + 1 / n
    EXIT SUB
  END IF
  g = g + 1
  glob(n - 1)
END SUB
TRY
  glob(300)
CATCH
  PRINT ERR$; " at"; ERRLINE; g
' expect: Division by zero at 101  300 
END TRY
