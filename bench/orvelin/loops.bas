' loops: nested numeric loops with arithmetic and MOD.
s = 0
FOR i = 1 TO 12000
  FOR j = 1 TO 5000
    s = (s + i * j + (i + j) MOD 7) MOD 1000003
  NEXT j
NEXT i
PRINT s
END
