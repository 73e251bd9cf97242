' helper: module used by use-file.bas, use-all.bas and the module error programs
MODULE Shapes
USE "lib/util.bas"
PUBLIC Area, Count, Point, Describe$, UNIT
CONST UNIT = 10
TYPE Point
  x, y
END TYPE
count = 0
PRINT "shapes body"; Util.calls
FUNCTION Area(w, h)
  count = count + 1
  Area = Util.Twice(w * h) / 2
END FUNCTION
FUNCTION Describe$(p AS Point)
  Describe$ = "(" & STR$(p.x) & "," & STR$(p.y) & ")"
END FUNCTION
SUB Secret
END SUB
END MODULE
