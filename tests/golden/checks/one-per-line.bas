' flags: -check
' One error per line: the second error on line 5 is dropped.
x = 1
y = 2
PRINT -"a", LEN(5)
PRINT x; y
PRINT 1 < "b"
' expect stderr: tests/golden/checks/one-per-line.bas, line 5: Expected a number, found a string
' expect stderr: tests/golden/checks/one-per-line.bas, line 7: Cannot compare a number with a string
' expect exit: 10
