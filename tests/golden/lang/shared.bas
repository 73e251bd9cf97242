' SHARED arrays in an EXTERNAL SUB, and an array parameter that REDIMs the caller's array.
DIM a(2)
a(1) = 5
CALL e
PRINT a(1)                    ' expect:  10
CALL fill(a)
PRINT UBOUND(a); a(1); a(4)   ' expect:  5  10  44
ONSTOP "h"
ONSTOP ""
TRY
  CALL nodim
CATCH
  PRINT ERR$                  ' expect: SHARED Z(): the main program has no array Z (DIM it before calling NODIM)
END TRY
END
EXTERNAL SUB e()
  SHARED a()
  a(1) = a(1) * 2
END SUB
EXTERNAL SUB nodim()
  SHARED z()
END SUB
SUB h()
END SUB
SUB fill(t())
  REDIM PRESERVE t(5)
  t(4) = 44
END SUB
