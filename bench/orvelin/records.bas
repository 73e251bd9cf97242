' records: an array of TYPE records with field reads and writes.
TYPE Particle
  x, y, vx, vy, hits
END TYPE

n = 1000
DIM p(n) AS Particle
FOR i = 1 TO n
  p(i).x = i
  p(i).y = (i * 7) MOD 1000
  p(i).vx = i MOD 5 + 1
  p(i).vy = i MOD 3 + 1
  p(i).hits = 0
NEXT i
FOR st = 1 TO 20000
  FOR i = 1 TO n
    p(i).x = (p(i).x + p(i).vx) MOD 1000
    p(i).y = (p(i).y + p(i).vy) MOD 1000
    IF p(i).x < p(i).y THEN p(i).hits = p(i).hits + 1
  NEXT i
NEXT st
cs = 0
FOR i = 1 TO n
  cs = (cs + p(i).x * 3 + p(i).y + p(i).hits * i) MOD 1000003
NEXT i
PRINT cs
END
