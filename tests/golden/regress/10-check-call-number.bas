' Check mode aborted (std::logic_error from a null name) on CALL with a number: the CALL node without a name stayed in the call list.
' The CALL node now joins the call checks only once it has its name.
' flags: -check
CALL 5
PRINT 1
' expect stderr: tests/golden/regress/10-check-call-number.bas, line 4: Expected a procedure name after CALL
' expect exit: 10
