' Assignments of "v op k" and "v + e" are computed in a loop's steps, and
' "p op k" and "p op q" in a compiled FUNCTION body, with
' the arithmetic of expressions, bit for bit: signs, fractions, wholes past
' 2^52, and the errors they raise at their own lines.
DIM v(8)
v(1) = 7: v(2) = -7: v(3) = 7.5: v(4) = -7.5: v(5) = 0.25: v(6) = -0.25
v(7) = 9007199254740993 * 4: v(8) = -1E300
FOR i = 1 TO 8
  p = v(i): a = v(i): b = v(i): c = v(i): d = v(i): e = v(i): f = v(i): g = v(i): h = v(i)
  FOR j = 1 TO 2
    a = a MOD 4: b = b \ 4: c = c MOD 3: d = d \ 3
    e = e / 8: p = p / 3: f = f * 3: g = g MOD -2.5: h = h \ -0.5
  NEXT j
  PRINT a; b; c; d; e; f; g; h; p
NEXT i
' expect:  3  0  1  0  0.109375  63 -0.5  28  0.777777777777778
' expect:  1  0  2  0 -0.109375 -63 -2 -28 -0.777777777777778
' expect:  3.5  0  1.5  0  0.1171875  67.5  0  30  0.833333333333333
' expect:  0.5  0  1.5  0 -0.1171875 -67.5  0 -30 -0.833333333333333
' expect:  0.25  0  0.25  0  0.00390625  2.25 -2.25  0  0.0277777777777778
' expect:  3.75  0  2.75  0 -0.00390625 -2.25 -0.25  0 -0.0277777777777778
' expect:  0  2.25179981368525E+15  0  4.00319966877377E+15  562949953421312  3.24259173170676E+17  0  1.44115188075856E+17  4.00319966877377E+15
' expect:  0 -6.25E+298  0 -1.11111111111111E+299 -1.5625E+298 -9E+300  0 -4E+300 -1.11111111111111E+299
s = 0: x = 1
FOR i = 1 TO 30
  x = x * 10
  s = s + 1 / (x MOD 7 + 0.5)
  s = s - x \ 3
NEXT i
PRINT s   ' expect: -3.7037037037037E+29
FOR k = 1 TO 2
  TRY
    x = 1E250: y = 3
    FOR i = 1 TO 30
      IF k = 1 THEN x = x * 1E10 ELSE y = y - 1 / (i - 20)
    NEXT i
  CATCH
    PRINT ERR$; " at"; ERRLINE; i
  END TRY
NEXT k
' expect: Overflow or invalid numeric operation at 35  6
' expect: Division by zero at 35  20
FUNCTION mix(a, b)
  LOCAL x, y, z, w
  x = a + 2.5: y = a - b: z = a * b: w = a / b
  x = x + b: y = y - 0.25: z = z * -3: w = w / 4
  mix = x + y * 10 + z * 100 + w * 1000
END FUNCTION
FOR i = -3 TO 3: PRINT mix(i, 2); mix(i / 3, -0.5);: NEXT i
PRINT
' expect:  1374  343.5  910  230.5  446  117.5 -18  4.5 -482 -108.5 -946 -221.5 -1410 -334.5
TRY
  PRINT mix(1, 0)
CATCH
  PRINT ERR$; " at"; ERRLINE
END TRY
TRY
  PRINT mix(1E300, 1E300)
CATCH
  PRINT ERR$; " at"; ERRLINE
END TRY
' expect: Division by zero at 45
' expect: Overflow or invalid numeric operation at 45
