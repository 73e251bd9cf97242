' needs: linux
' The GPIO built-ins are refused in error area 6; I2CSENDN checks its arguments first.
USE GPIO
TRY
  x = I2CFOUND(60)
CATCH
  PRINT ERR$; ERRCODE          ' expect: I2C and sensors are not available in this build 6
END TRY
DIM b(3)
TRY
  x = I2CSENDN(60, b, 0)
CATCH
  PRINT ERR$; ERRCODE          ' expect: I2CSENDN: the number of bytes must be 1-255 6
END TRY
TRY
  x = I2CSENDN(300, b, 2)
CATCH
  PRINT ERR$                   ' expect: I2CSENDN: address must be 0-255 (&H00-&HFF)
END TRY
TRY
  x = VCTEMP
CATCH
  PRINT ERR$                   ' expect: I2C and sensors are not available in this build
END TRY
