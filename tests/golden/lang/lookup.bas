' Name lookup: the procedure's own table first, then the main program's. A name
' found in neither is created where the main program sees it, except in an
' EXTERNAL procedure, which never sees the main program's names.
' Read and written in an internal SUB, an unknown name lives in the main program.
CALL bump
CALL bump
PRINT cnt; "["; t$; "]"              ' expect:  2 [abab]
CALL peek_only
PRINT "["; seen$; "]"; seen          ' expect: [] 0
                                     ' expect stderr: tests/golden/lang/lookup.bas, line 9: warning: SEEN$ is read but never set - it is always "" (a typo?)
seen = 4
CALL peek_only                       ' expect:  4
' LOCAL hides the main program's variable only in the activation that ran it,
' also when the same statements ran before without it.
x = 10
CALL maybe_local(0)
CALL maybe_local(1)
CALL maybe_local(0)
PRINT
PRINT x                              ' expect:  11  1  12
                                     ' expect:  12
' EXTERNAL: an assignment makes a variable of its own, the main program's stays.
y = 5
CALL ext_set                         ' expect:  99
PRINT y                              ' expect:  5
' A name the main program does not have yet is the procedure's own, every call
' afresh; once the main program has it, reading it is an error.
CALL ext_new
CALL ext_new
PRINT                                ' expect:  1  1
n1 = 3
TRY
  CALL ext_new
CATCH
  PRINT ERR$                         ' expect: N1 belongs to the main program - EXTERNAL EXT_NEW does not see it. Pass it as a parameter, add SHARED N1 in EXT_NEW, or remove EXTERNAL
END TRY
DIM arr(3)
TRY
  PRINT arr
CATCH
  PRINT ERR$                         ' expect: ARR is an array - give an index
END TRY
TRY
  arr = 1
CATCH
  PRINT ERR$                         ' expect: ARR is an array - give an index
END TRY
END
SUB bump
  cnt = cnt + 1
  t$ = t$ + "ab"
END SUB
SUB peek_only
  IF seen THEN PRINT seen
  IF seen$ <> "" THEN PRINT "never"
END SUB
SUB maybe_local(f)
  IF f THEN LOCAL x
  x = x + 1
  PRINT x;
END SUB
EXTERNAL SUB ext_set
  y = 99
  PRINT y
END SUB
EXTERNAL SUB ext_new
  n1 = n1 + 1
  PRINT n1;
END SUB
