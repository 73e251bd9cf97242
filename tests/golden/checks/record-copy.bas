' flags: -check
' A name declared as a record counts as a plain value once the program
' assigns it a plain value anywhere (even later in the source); a copy of a
' plain name is plain, a copy of a record stays a record.
TYPE Point
  x, y
END TYPE
DIM p AS Point
DIM q AS Point
DIM r AS Point
DIM s AS Point
PRINT p + 1
PRINT q + 1
PRINT r + 1
PRINT 2 * s
p = 0
q = n
r = s
' expect stderr: tests/golden/checks/record-copy.bas, line 14: A whole structure cannot be used in an expression - use its fields, e.g. a.x
' expect stderr: tests/golden/checks/record-copy.bas, line 15: A whole structure cannot be used in an expression - use its fields, e.g. a.x
' expect stderr: tests/golden/checks/record-copy.bas, line 17: warning: N is read but never set - it is always 0 (a typo?)
' expect exit: 10
