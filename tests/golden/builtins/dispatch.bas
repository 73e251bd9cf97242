' Argument kinds checked at run time, module refusals and the error areas they carry.
' (CALLFUNC's result has no static type, so the static checks leave these calls to the run.)
USE SOUND
PRINT STR$(PI > 3); " "; STR$(RND < 1)      ' expect: 1 1
TRY
  x$ = REXXSEND$("port", "cmd")
CATCH
  PRINT ERR$; ERRCODE          ' expect: REXXSEND$: ARexx is only on AROS 8
END TRY
TRY
  x$ = REXXSEND$("port", 1)
CATCH
  PRINT ERR$                   ' expect: REXXSEND$: argument 2 must be a string
END TRY
TRY
  x = SQR(-1)
CATCH
  PRINT ERRCODE                ' expect:  1
END TRY
TRY
  PRINT LEN(CALLFUNC("one"))
CATCH
  PRINT ERR$; ERRCODE          ' expect: LEN: argument 1 must be a string 1
END TRY
TRY
  PRINT FILEEXISTS(CALLFUNC("one"))
CATCH
  PRINT ERR$; ERRCODE          ' expect: FILEEXISTS: argument 1 must be a string 2
END TRY
TRY
  x = SOUNDPLAYING
CATCH
  PRINT ERRCODE                ' expect:  7
END TRY
END

FUNCTION one
  one = 1
END FUNCTION
