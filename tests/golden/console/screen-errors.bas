' Colour numbers are 0-15 after rounding; LOCATE counts from 1. A statement
' that fails writes nothing, so no reset sequence follows at the end either.
TRY
  COLOR 16
CATCH
  PRINT ERR$                        ' expect: Color number out of range 0-15
END TRY
TRY
  COLOR -0.6
CATCH
  PRINT ERR$                        ' expect: Color number out of range 0-15
END TRY
TRY
  CLS 15.5
CATCH
  PRINT ERR$                        ' expect: Color number out of range 0-15
END TRY
TRY
  LOCATE 0, 1
CATCH
  PRINT ERR$                        ' expect: LOCATE: row and column start at 1
END TRY
TRY
  LOCATE 1, 0.4
CATCH
  PRINT ERR$                        ' expect: LOCATE: row and column start at 1
END TRY
