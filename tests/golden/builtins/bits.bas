' HEX$, BIN$ and the whole-number bit operations, with their limits.
PRINT HEX$(255); " "; HEX$(255, 4); " "; HEX$(255, 1); " "; BIN$(5); " "; BIN$(0, 4)   ' expect: FF 00FF FF 101 0000
PRINT HEX$(2 ^ 53)                                                ' expect: 20000000000000
PRINT STR$(BAND(12, 10)); " "; STR$(BOR(12, 10)); " "; STR$(BXOR(12, 10))   ' expect: 8 14 6
PRINT STR$(SHL(1, 53) = 2 ^ 53); " "; STR$(SHR(5, 1)); " "; STR$(SHL(3, 2))  ' expect: 1 2 12
TRY
  PRINT HEX$(-1)
CATCH
  PRINT ERR$                   ' expect: HEX$ needs whole numbers from 0 to 2^53
END TRY
TRY
  PRINT BIN$(1.5)
CATCH
  PRINT ERR$                   ' expect: BIN$ needs whole numbers from 0 to 2^53
END TRY
TRY
  PRINT HEX$(1, 65)
CATCH
  PRINT ERR$                   ' expect: HEX$: number of digits must be 0-64
END TRY
TRY
  PRINT SHL(2, 53)
CATCH
  PRINT ERR$                   ' expect: SHL: result is larger than 2^53
END TRY
TRY
  PRINT SHR(1, 54)
CATCH
  PRINT ERR$                   ' expect: SHR: shift count must be 0-53
END TRY
TRY
  PRINT BAND(2 ^ 53 + 2, 1)
CATCH
  PRINT ERR$                   ' expect: BAND needs whole numbers from 0 to 2^53
END TRY
