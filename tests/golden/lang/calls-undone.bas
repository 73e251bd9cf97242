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
