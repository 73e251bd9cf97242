' A field read in a loop from records of two TYPEs with the field at
' different places, in turn, and then from a TYPE without it.
TYPE A
  x, y
END TYPE
TYPE B
  y, z, x
END TYPE
TYPE C
  y
END TYPE
DIM as1(5) AS A, bs(5) AS B, cs(5) AS C
FOR i = 0 TO 5: as1(i).x = i: as1(i).y = 2: bs(i).x = 10 * i: bs(i).y = 20: bs(i).z = 30: cs(i).y = 5: NEXT i
SUB addx(v(), s)
  LOCAL i
  FOR i = 0 TO 5
    s = s + v(i).x * 2 + v(i).y
    v(i).x = v(i).x + 1
  NEXT i
END SUB
s = 0
FOR r = 1 TO 10
  IF r MOD 3 = 0 THEN addx(as1, s) ELSE addx(bs, s)
NEXT r
PRINT s; as1(5).x; bs(5).x
' expect:  3354  8  57
TRY
  FOR r = 1 TO 5
    IF r = 4 THEN addx(cs, s) ELSE addx(as1, s)
  NEXT r
CATCH
  PRINT ERR$; r; s; as1(0).x
END TRY
' expect: TYPE C has no field X 4  3624  6
