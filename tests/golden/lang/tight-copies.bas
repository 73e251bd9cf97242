' Loops whose statements copy a variable or combine two (v = w, v = a + b,
' a - b, a * b), put two in order through a third, or shift a sum through
' one (t = a + b: a = b: b = t, the first loop): the numbers as the
' general way makes them, an overflow on a late pass reported as it
' reports it, and a record met on a late pass copied as the general way
' copies it.
s = 0
FOR r = 1 TO 200
  a = 0: b = 1
  FOR i = 1 TO 40
    t = a + b: a = b: b = t
  NEXT i
  s = s + a MOD 1000
NEXT r
PRINT s; a
' expect:  31000  102334155
p = 1: q = 0: z = 5
FOR i = 1 TO 20
  w = z
  q = i + 1
  p = p * q
  d = w - q
  z = q
NEXT i
PRINT p; w; d
' expect:  5.10909421717094E+19  20 -1
TYPE Point
  x, y
END TYPE
DIM pt AS Point
big = 1E200: m = 1
TRY
  FOR i = 1 TO 5
    m = m * big
  NEXT i
CATCH
  PRINT ERR$; i
END TRY
' expect: Overflow or invalid numeric operation 2
v = 0: u = 3
TRY
  FOR i = 1 TO 5
    IF i = 4 THEN u = pt
    v = u
  NEXT i
CATCH
  PRINT ERR$; i; v
END TRY
PRINT i; v.x; pt.y
' expect:  6  0  0
s = 0
FOR i = 1 TO 300
  x = i MOD 17: y = i MOD 13
  IF x > y THEN t = x: x = y: y = t
  s = s + x * 2 + y
  g = i MOD 5: h = i MOD 3
  IF g > h THEN g = g: g = h: h = g
  s = s + g * 7 + h
NEXT i
PRINT s; t
' expect:  7326  11
mm = 1: nn = 2
TRY
  FOR i = 1 TO 6
    IF i = 5 THEN nn = pt
    t = mm: mm = nn: nn = t
  NEXT i
CATCH
  PRINT ERR$; i; t
END TRY
' expect: NN is a structure - assign to its fields, e.g. NN.x 5  1
' A sum shifted through a third, t = x + y: x = y: y = t, is one step (the
' first loop above): entered at its second statement, overflowing on a late
' pass, with the third being one of the two (no shift), and a record met.
a = 1: b = 1: t = 0
FOR i = 1 TO 10
  IF i MOD 2 = 0 THEN
    t = a + b
  END IF
  a = b: b = t
NEXT i
PRINT a; b; t
' expect:  8  16  16 
a = 1E307: b = 2E307
TRY
  FOR i = 1 TO 100
    t = a + b: a = b: b = t
  NEXT i
CATCH
  PRINT ERR$; i; a; b
' expect: Overflow or invalid numeric operation 5  8E+307  1.3E+308 
END TRY
a = 1: b = 2
FOR i = 1 TO 5
  a = a + b: a = b: b = a
NEXT i
PRINT a; b
' expect:  2  2 
TYPE R
  x
END TYPE
DIM rr AS R
a = 1: b = 1
TRY
  FOR i = 1 TO 10
    t = a + b: a = b: b = t
    IF i = 6 THEN a = rr
  NEXT i
CATCH
  PRINT ERR$; i; b
' expect: A whole structure cannot be used in an expression - use its fields, e.g. a.x 7  21 
END TRY
