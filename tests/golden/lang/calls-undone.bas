' A compiled SUB that changes many elements and variables, then fails: the
' tree walk runs the call again from the values as they were.
DIM a(200)
SUB churn(n)
  LOCAL k
  FOR k = 1 TO n
    a(k) = a(k) + k
    a(k MOD 7) = a(k MOD 7) + 1
    tot = tot + a(k)
  NEXT k
  a(n + 300) = 1
END SUB
tot = 0
FOR n = 10 TO 150 STEP 70
  TRY
    churn(n)
  CATCH
    PRINT ERR$; tot; a(1); a(3); a(n)
  END TRY
NEXT n
' expect: Index 310 out of range for array A (0 TO 200) 61  3  5  10
' expect: Index 380 out of range for array A (0 TO 200) 3371  16  20  80
' expect: Index 450 out of range for array A (0 TO 200) 18075  39  45  150

' The same for a recursive SUB that changes two arrays in turn, passed as
' parameters, far more elements than fit in a list of old values: both are
' put back.
DIM p(3000), q(3000)
SUB halves(src(), dst(), lo, hi, z)
  LOCAL i, mid
  IF hi - lo < 8 THEN
    FOR i = lo TO hi
      dst(i) = dst(i) + src(i) + 1
      src(i) = src(i) + 2
    NEXT i
    EXIT SUB
  END IF
  mid = (lo + hi) \ 2
  halves(src, dst, lo, mid, z)
  halves(src, dst, mid + 1, hi, z)
  IF hi - lo > 2000 THEN i = 1 / z
END SUB
FOR k = 1 TO 3
  z = k MOD 2
  TRY
    halves(p, q, 1, 3000, z)
    PRINT "done"; p(1); p(3000); q(1); q(3000)
  CATCH
    PRINT ERR$; p(1); p(3000); q(1); q(3000)
  END TRY
NEXT k
' expect: done 2  2  1  1 
' expect: Division by zero 4  4  4  4 
' expect: done 6  6  9  9 
