' Short nested FOR loops entered again and again inside a loop: bounds in
' variables that the bodies change, the limit read after the start is
' stored, loops of no pass and of more passes than the short way takes,
' fractional and negative steps, EXIT FOR, and each error of an entry with
' its line.
t = 0: n = 3: m = 2: c = 0
FOR i = 1 TO 6
  FOR k = 1 TO n: t = t + k: NEXT k
  FOR k = i TO k: c = c + 1: NEXT k
  FOR j = n TO m STEP -1: t = t + j * 10: NEXT j
  FOR j = 5 TO i: t = t + 100: NEXT j
  FOR j = 1 TO 12: t = t + 1: NEXT j
  FOR j = 0 TO 1 STEP 0.25: t = t + j: NEXT j
  FOR j = 1 TO 9
    IF j > i THEN EXIT FOR
    t = t + 1000
  NEXT j
  FOR j = 1 TO m: m = m + 1: NEXT j
  m = 2
  n = n + 1
NEXT i
PRINT t; c; n; m; k; j                      ' expect:  22603  6  9  2  7  3
' A STEP of 0, and an error in the body.
FOR case_no = 1 TO 2
  TRY
    FOR i = 1 TO 3
      IF case_no = 1 AND i = 3 THEN s = 0 ELSE s = 1
      FOR v = 1 TO 2 STEP s
        IF case_no = 2 THEN w = 10 / (v * i - 4) ELSE w = v
      NEXT v
    NEXT i
  CATCH
    PRINT ERR$; ERRLINE; i; case_no
  END TRY
  v = 0
NEXT case_no
' expect: STEP 0 would loop forever 28  3  1
' expect: Division by zero 29  2  2
