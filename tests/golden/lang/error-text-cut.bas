' An error text longer than 1023 bytes is cut on a character boundary:
' 511 two-byte characters fit, a cut inside the 512th would leave a lone byte.
TRY
  ERROR STRING$(1000, "é")
CATCH
  PRINT LEN(ERR$); RIGHT$(ERR$, 1) = "é"   ' expect:  511  1
END TRY
