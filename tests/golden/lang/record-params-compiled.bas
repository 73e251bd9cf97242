' FUNCTIONs over records given as parameters, called from compiled
' expressions: variables, elements and fields as arguments, records handed
' on through recursion, the TYPE errors, an index out of range, a
' FUNCTION that changes its copy, and a name the main program also has.
TYPE V2
  x, y
END TYPE
TYPE Body
  pos AS V2
  m
END TYPE
DIM bs(5) AS Body
FOR i = 1 TO 5: bs(i).m = i: bs(i).pos.x = i * 10: bs(i).pos.y = -i: NEXT i
FUNCTION energy(b AS Body, k)
  RETURN b.m * k + b.pos.x
END FUNCTION
FUNCTION len2(v AS V2)
  RETURN v.x * v.x + v.y * v.y
END FUNCTION
t = 0
FOR r = 1 TO 3
  FOR i = 1 TO 5
    t = t + energy(bs(i), r) + len2(bs(i).pos)
  NEXT i
NEXT r
PRINT t
' expect:  17205
DIM w AS V2
w.x = 3: w.y = 4
PRINT len2(w) + 0
' expect:  25
FUNCTION sumdown(v AS V2, n)
  IF n = 0 THEN RETURN 0
  RETURN v.x + sumdown(v, n - 1)
END FUNCTION
PRINT sumdown(w, 10) * 1
' expect:  30
q = 7
FUNCTION qx(q AS V2)
  RETURN q.x * 2
END FUNCTION
PRINT qx(w) + q
' expect:  13
FUNCTION scale(v AS V2, k)
  v.x = v.x * k
  RETURN v.x
END FUNCTION
PRINT scale(w, 10) + 0; w.x
' expect:  30  3
FOR i = 1 TO 3
  TRY
    s = s + len2(bs(i * 3).pos)
  CATCH
    PRINT ERR$
  END TRY
NEXT i
' expect: Index 6 out of range for array BS (0 TO 5)
' expect: Index 9 out of range for array BS (0 TO 5)
PRINT s
' expect:  909
TRY
  PRINT energy(w, 1) + 0
CATCH
  PRINT ERR$
END TRY
' expect: Argument 1 for ENERGY must be a structure BODY
TRY
  PRINT len2(q) + 0
CATCH
  PRINT ERR$
END TRY
' expect: Argument 1 for LEN2 must be a structure V2
