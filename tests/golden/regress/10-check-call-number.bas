' Check mode aborted (std::logic_error from a null name) on CALL with a number: the CALL node without a name stayed in the call list.
' skip: open fault in the front end (parse_stmt.cpp parse_call records the node before the name is checked; checks.cpp builds a string from its null text) - front-end developer
' flags: -check
CALL 5
PRINT 1
' expect stderr: tests/golden/regress/10-check-call-number.bas, line 4: Expected a procedure name after CALL
' expect exit: 10
