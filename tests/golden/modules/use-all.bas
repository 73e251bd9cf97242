' USE ... ALL: the module's PUBLIC names are used without the module name,
' for procedures, variables, constants and types alike.
USE "lib/shapes.bas" ALL
' expect: util body
' expect: shapes body 0
PRINT Area(2, 5); count          ' expect:  10  1
DIM p AS Point
p.x = UNIT
PRINT Describe$(p)               ' expect: (10,0)
' Names that are not PUBLIC stay the program's own.
calls = 5
PRINT calls; Util.calls          ' expect:  5  1
' A parameter or LOCAL of the program's own procedure keeps its name even
' when an ALL module makes the same name PUBLIC.
CALL Tally(7)                    ' expect:  7
CALL Fresh                       ' expect:  3
PRINT count                      ' expect:  1
SUB Tally(count)
  PRINT count
END SUB
SUB Fresh
  LOCAL count
  count = 3
  PRINT count
END SUB
