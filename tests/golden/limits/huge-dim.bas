' Arrays beyond the element limit are refused with the size message, before any memory is taken.
TRY
  REDIM a(100000000)
CATCH
  PRINT ERR$                     ' expect: Array A is too large
END TRY
REDIM b(10000, 10000)            ' expect error: Array B is too large
