' RND in compiled expressions draws the same numbers as the tree walk, in
' the same order, also when a statement gives up after drawing (the tree
' walk then draws them again) and when a FUNCTION draws them.
DIM a(10), d(5)
FUNCTION roll(k)
  RETURN INT(RND * 6) + 1 + 10 / k
END FUNCTION
FUNCTION coin()
  IF RND < 0.5 THEN RETURN 0
  RETURN 1
END FUNCTION
s = 0
FOR i = 1 TO 1000
  x = RND: y = RND
  IF x * x + y * y <= 1 THEN s = s + 1
NEXT i
PRINT s; INT(RND * 32768)
' expect:  778  1608
t = 0
FOR i = 1 TO 200
  t = t + (RND - RND) * 1000 + roll(1) + coin()
  w = INT(RND * 6)
  d(w) = d(w) + 1
NEXT i
PRINT INT(t); d(0); d(5); INT(RND * 32768)
' expect:  146  28  28  2208
' A statement that gives up after drawing: the index out of range, a
' division by zero in a FUNCTION, and an overflow.
TRY
  FOR i = 1 TO 12
    x = RND * 10 + a(i)
  NEXT i
CATCH
  PRINT ERR$; i; INT(RND * 32768)
END TRY
' expect: Index 11 out of range for array A (0 TO 10) 11  22795
TRY
  FOR k = 3 TO -1 STEP -1
    x = roll(k)
  NEXT k
CATCH
  PRINT ERR$; k; INT(RND * 32768)
END TRY
' expect: Division by zero 0  2317
big = 1E308
TRY
  FOR i = 1 TO 5
    x = RND * 2 * big * (i - 2)
  NEXT i
CATCH
  PRINT ERR$; i; INT(RND * 32768)
END TRY
' expect: Overflow or invalid numeric operation 2  18135
' Pieces and elements chosen by RND, left to the tree walk.
t$ = "abcdef"
c$ = ""
FOR i = 1 TO 8
  c$ = c$ + MID$(t$, INT(RND * 6) + 1, 1)
  a(INT(RND * 10)) = RND
NEXT i
PRINT c$; INT(RND * 32768)
' expect: cddabefd 5809
