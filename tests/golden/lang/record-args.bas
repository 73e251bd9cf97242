' Records passed by value to FUNCTIONs: a FUNCTION that only reads sees the
' argument as it is; one that changes its parameter, or the argument's array
' while the parameter is read, or calls anything that could, must still see
' a copy made at the call. Errors of the TYPE checks stay the same.
TYPE V2
  x, y
END TYPE
TYPE Body
  pos AS V2
  m
  tag$
END TYPE
DIM a(3) AS Body
FOR i = 1 TO 3
  a(i).pos.x = i: a(i).pos.y = i * 10: a(i).m = i + 0.5: a(i).tag$ = "b" + STR$(i)
NEXT i
DIM one AS Body
one = a(2)
DIM w AS V2
FUNCTION weight(b AS Body)
  LOCAL k, s
  s = 0
  FOR k = 1 TO 3
    SELECT CASE k
    CASE 1
      s = s + b.pos.x
    CASE 2
      s = s + b.pos.y * 100
    CASE ELSE
      s = s + b.m * LEN(b.tag$)
    END SELECT
  NEXT k
  weight = s
END FUNCTION
FUNCTION norm(v AS V2)
  norm = SQR(v.x * v.x + v.y * v.y)
END FUNCTION
FUNCTION bump(b AS Body)
  b.m = b.m + 100
  bump = b.m
END FUNCTION
FUNCTION sneaky(b AS Body)
  a(1).pos.x = 99
  sneaky = b.pos.x
END FUNCTION
FUNCTION reset_first()
  a(1).pos.x = -1
  reset_first = 0
END FUNCTION
FUNCTION indirect(b AS Body)
  LOCAL t
  t = reset_first()
  indirect = b.pos.x + t
END FUNCTION
t = 0
FOR r = 1 TO 3
  FOR i = 1 TO 3
    t = t + weight(a(i)) + norm(a(i).pos)
  NEXT i
NEXT r
PRINT t; weight(one); norm(a(3).pos)     ' expect:  18243.8977611802  2007  30.1496268633627
PRINT bump(a(2)); a(2).m                 ' expect:  102.5  2.5
PRINT sneaky(a(1)); a(1).pos.x           ' expect:  1  99
PRINT indirect(a(1)); a(1).pos.x         ' expect:  99 -1
TRY
  PRINT weight(w)
CATCH
  PRINT ERR$                             ' expect: Argument 1 for WEIGHT must be a structure BODY
END TRY
TRY
  PRINT norm(a(2))
CATCH
  PRINT ERR$                             ' expect: Argument 1 for NORM must be a structure V2
END TRY
