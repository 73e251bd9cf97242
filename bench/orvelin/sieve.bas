' sieve: array fill and indexed stores (sieve of Eratosthenes).
n = 200000
DIM flags(n)
total = 0
FOR rep = 1 TO 250
  FOR i = 0 TO n
    flags(i) = 1
  NEXT i
  flags(0) = 0
  flags(1) = 0
  i = 2
  DO WHILE i * i <= n
    IF flags(i) = 1 THEN
      FOR k = i * i TO n STEP i
        flags(k) = 0
      NEXT k
    END IF
    i = i + 1
  LOOP
  count = 0
  FOR k = 0 TO n
    count = count + flags(k)
  NEXT k
  total = total + count + rep
NEXT rep
PRINT total
END
