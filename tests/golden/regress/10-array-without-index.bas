' An element with an empty index list, w(), read a null index node (undefined behaviour, a crash) in the one-index fast path of array elements.
' It is now refused like any element with too few indices, read or written.
DIM w(7), w$(3), m(2, 2)
SUB s(x)
  PRINT x
END SUB
DATA 5
w(1) = 4
TRY
  PRINT w() + 1
CATCH
  PRINT ERR$                   ' expect: Too few indices for array W
END TRY
TRY
  PRINT LEN(w$())
CATCH
  PRINT ERR$                   ' expect: Too few indices for array W$
END TRY
TRY
  READ w()
CATCH
  PRINT ERR$                   ' expect: Too few indices for array W
END TRY
TRY
  SWAP w(), w(1)
CATCH
  PRINT ERR$                   ' expect: Too few indices for array W
END TRY
TRY
  CALL s(w())
CATCH
  PRINT ERR$                   ' expect: Too few indices for array W
END TRY
TRY
  w$() = "a" + w$()
CATCH
  PRINT ERR$                   ' expect: Too few indices for array W$
END TRY
TRY
  x = m() + 1
CATCH
  PRINT ERR$                   ' expect: Too few indices for array M
END TRY
PRINT w(1)                     ' expect:  4
w() = 3                        ' expect error: Too few indices for array W
