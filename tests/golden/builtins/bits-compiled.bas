' In loops of compiled assignments: the same results, and each error on the
' pass that meets it, with its line.
h = 0: t = 0
FOR i = 0 TO 60
  h = BXOR(BAND(h * 3 + i, 2 ^ 40 - 1), SHR(2 ^ 50, i MOD 54))
  t = t + BOR(SHL(1, i MOD 54), i) + SHR(h, 7)
NEXT i
PRINT h; t                                  ' expect:  17730076355215  1.80496317443373E+16 
FOR k = 1 TO 4
  TRY
    FOR i = 50 TO 56
      v = SHL(k, i)
    NEXT i
  CATCH
    PRINT ERR$; ERRLINE; k; i
  END TRY
NEXT k
FOR k = 1 TO 3
  TRY
    FOR i = 1 TO 5
      IF k = 1 THEN v = BAND(3 - i, 1)
      IF k = 2 THEN v = BOR(7, 4 / i)
      IF k = 3 THEN v = SHR(8, 50 + i)
    NEXT i
  CATCH
    PRINT ERR$; ERRLINE; k; i
  END TRY
NEXT k
' expect: SHL: shift count must be 0-53 12  1  54 
' expect: SHL: result is larger than 2^53 12  2  53 
' expect: SHL: result is larger than 2^53 12  3  52 
' expect: SHL: result is larger than 2^53 12  4  52 
' expect: BAND needs whole numbers from 0 to 2^53 21  1  4 
' expect: BOR needs whole numbers from 0 to 2^53 22  2  3 
' expect: SHR: shift count must be 0-53 23  3  4 
