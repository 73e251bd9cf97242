' Statements in branches that the first passes of a tight loop do not take
' run the ordinary way until they are compiled, and a nested loop whose
' statements first run late comes to run inside the loop's steps.
SUB bump(v)
  hits = hits + v
END SUB
best = 0: at = 0: hits = 0
FOR n = 1 TO 3000
  x = n MOD 1500
  IF x > 1400 THEN
    best = best + x
    at = n
  END IF
  IF n MOD 1000 = 0 THEN bump(n)
  IF n = 2999 THEN s$ = "late" + STR$(n)
  IF n = 2500 THEN n = n + 100
NEXT n
PRINT best; at; hits; s$; n   ' expect:  287100  2999  6000 late2999 3001
c = 0: k = 0
DO
  k = k + 1
  IF k > 2000 THEN EXIT DO
  m = k MOD 700
  DO WHILE m > 690
    m = m - 1
    c = c + 1
  LOOP
  FOR j = 1 TO m \ 650
    c = c + j
  NEXT j
LOOP
PRINT c; k; m; j   ' expect:  190  2001  600  1
q = 0: r = 0
FOR i = 1 TO 300
  IF i > 200 THEN
    DO WHILE q < i
      q = q + 7
      r = r + 1
    LOOP
  END IF
NEXT i
PRINT q; r; i   ' expect:  301  43  301
q = 0: r = 0: i = 0
DO WHILE i < 300
  i = i + 1
  IF i > 200 THEN
    DO WHILE q < i
      q = q + 5
      r = r + 1
    LOOP
  END IF
LOOP
PRINT q; r; i   ' expect:  300  60  300
TRY
  FOR n = 1 TO 3000
    x = n * 2
    IF n = 2000 THEN x = 1 \ (n - 2000)
  NEXT n
CATCH
  PRINT ERR$; ERRLINE; n; x
END TRY
' expect: Division by zero 57  2000  4000
