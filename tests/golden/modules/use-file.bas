' Module files: qualified names through the module's name and through AS,
' PUBLIC variables, constants and types, and module bodies run once, in load
' order, before the main program (UTIL is named twice, here and by SHAPES,
' and is loaded once).
USE "lib/shapes.bas" AS sh
USE "lib/util.bas" AS u
' expect: util body
' expect: shapes body 0
PRINT "main"                     ' expect: main
PRINT sh.Area(3, 4)              ' expect:  12
PRINT Shapes.Area(1, 1)          ' expect:  1
PRINT sh.Count; Shapes.count     ' expect:  2  2
PRINT Util.calls; u.calls        ' expect:  2  2
PRINT sh.UNIT * 2                ' expect:  20
DIM p AS sh.Point
p.x = 3
p.y = 4
PRINT Shapes.Describe$(p)        ' expect: (3,4)
' The module's names do not clash with the program's.
calls = 99
count = -1
PRINT u.Twice(5); calls; count   ' expect:  10  99 -1
PRINT u.calls                    ' expect:  3
' FIND is a soft built-in: the module took the name for its own FUNCTION.
PRINT u.Find("ab")               ' expect:  42
' CALL with a string prefers the procedure of the module that runs it.
CALL u.RunHello                  ' expect: util hello
CALL "Hello"                     ' expect: main hello
SUB Hello
  PRINT "main hello"
END SUB
