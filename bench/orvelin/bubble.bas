' bubble: bubble sort of pseudo-random numbers (array reads, compares, swaps).
n = 9000
DIM a(n + 1)
x = 1
FOR i = 1 TO n
  x = (x * 75 + 74) MOD 65537
  a(i) = x
NEXT i
FOR i = n - 1 TO 1 STEP -1
  FOR j = 1 TO i
    IF a(j) > a(j + 1) THEN
      t = a(j)
      a(j) = a(j + 1)
      a(j + 1) = t
    END IF
  NEXT j
NEXT i
cs = 0
FOR i = 1 TO n
  cs = (cs + i * a(i)) MOD 1000003
NEXT i
PRINT cs
END
