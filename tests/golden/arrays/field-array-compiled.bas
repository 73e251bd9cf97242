' Elements of numeric field arrays in loops of compiled statements: reads and
' stores, records of two TYPEs with the array at different places, indices
' out of range on late passes, a text array field, a field
' that is not an array, and a FUNCTION reading its record parameter's array.
TYPE Poly
  n
  xs(4)
  ys(4)
END TYPE
TYPE Other
  name$
  ys(2)
  tags$(2)
END TYPE
DIM ps(3) AS Poly, o AS Other
FOR i = 1 TO 3
  ps(i).n = i + 1
  FOR k = 0 TO ps(i).n
    ps(i).xs(k) = i * 10 + k
    ps(i).ys(k) = ps(i).xs(k) * 2 - k
  NEXT k
NEXT i
t = 0
FOR i = 1 TO 3
  FOR k = 1 TO ps(i).n
    t = t + ps(i).xs(k) * ps(i).ys(k - 1)
  NEXT k
NEXT i
PRINT t
FUNCTION area(p AS Poly)
  LOCAL k, a
  a = 0
  FOR k = 0 TO p.n - 1
    a = a + p.xs(k) * p.ys(k + 1) - p.xs(k + 1) * p.ys(k)
  NEXT k
  RETURN a
END FUNCTION
s = 0
FOR i = 1 TO 3: s = s + area(ps(i)): NEXT i
PRINT s
DIM os(2) AS Other
FOR k = 0 TO 2: os(1).ys(k) = k + 100: NEXT k
SUB sumys(a(), n)
  LOCAL k
  s = 0
  FOR k = 0 TO n
    s = s + a(1).ys(k)
  NEXT k
  PRINT s;
END SUB
sumys(ps, 2)
sumys(os, 2)
sumys(ps, 4)
TRY
  sumys(os, 4)
CATCH
  PRINT "[" + ERR$ + "]";
END TRY
PRINT
FOR k = 0 TO 2: o.ys(k) = k * k: NEXT k
FOR k = 1 TO 6
  TRY
    v = o.ys(k) + ps(1).xs(k)
    PRINT v;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT
TRY
  FOR k = 0 TO 9
    ps(2).ys(k) = ps(2).xs(k) + 1
  NEXT k
CATCH
  PRINT ERR$; ERRLINE; k; ps(2).ys(4)
END TRY
o.tags$(1) = "a"
FOR k = 0 TO 2: w$ = w$ + o.tags$(k) + ",": NEXT k
PRINT w$
FOR k = 1 TO 2
  TRY
    v = ps(1).n(k)
  CATCH
    PRINT ERR$; ERRLINE
  END TRY
NEXT k
' expect:  11180 
' expect: -200 
' expect:  63  303  63 [Index 3 out of range for array YS (0 TO 2)]
' expect:  12  16 [Index 3 out of range for array YS (0 TO 2)][Index 4 out of range for array YS (0 TO 2)][Index 5 out of range for array YS (0 TO 2)][Index 6 out of range for array YS (0 TO 2)]
' expect: Index 5 out of range for array XS (0 TO 4) 72  5  1 
' expect: ,a,,
' expect: Field N is not an array 82 
' expect: Field N is not an array 82 
