' x ^ 2 is pow's result: for an x whose square is exact it is x * x, and
' for these x, whose squares are not, pow's double differs from x * x in
' the last bit. In compiled loops and the tree walk alike.
DATA 4536, 7964, 9072, 9395, 12457, 13543
DIM xs(5)
FOR i = 0 TO 5: READ k: xs(i) = k / 1000: NEXT i
same = 0
FOR i = 0 TO 5
  IF xs(i) ^ 2 = xs(i) * xs(i) THEN same = same + 1
NEXT i
PRINT same
' expect:  0 
FOR i = 0 TO 5
  PRINT xs(i) ^ 2 = xs(i) * xs(i);
NEXT i
PRINT
' expect:  0  0  0  0  0  0 
same = 0: d = 0
FOR i = -50000 TO 50000
  IF i ^ 2 = i * i THEN same = same + 1
  d = d + (i / 2) ^ 2 - (i / 2) * (i / 2)
NEXT i
PRINT same; d
' expect:  100001  0 
PRINT (-3) ^ 2; 0.5 ^ 2; (2 ^ 30) ^ 2; (1 / 1024) ^ 2; 1E-200 ^ 2; 67108863 ^ 2; 67108865 ^ 2
' expect:  9  0.25  1.15292150460685E+18  9.5367431640625E-7  0  4.50359949315277E+15  4.50359976158822E+15 
TRY
  FOR i = 1 TO 3
    v = (10 ^ (150 * i)) ^ 2
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; v
' expect: Overflow or invalid numeric operation at 29  1E+300 
END TRY
