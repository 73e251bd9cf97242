' Check mode crashed (null name in strcmp, segmentation fault) after a SUB without a name whose body has a LOCAL: the recovery grew the locals list with null entries.
' The guard now only cuts the locals list back, never grows it.
' flags: -check

SUB
 LOCAL lc
END SUB
FUNCTION n
' expect stderr: tests/golden/regress/10-check-sub-without-name.bas, line 5: Expected a procedure name
' expect stderr: tests/golden/regress/10-check-sub-without-name.bas, line 8: Missing END FUNCTION for the block started on this line
' expect exit: 10
