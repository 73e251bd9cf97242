' A PUBLIC name brought in with ALL may not be a procedure of the program.
USE "lib/shapes.bas" ALL   ' expect error: AREA from module SHAPES has the same name as a procedure in the program
FUNCTION Area(a)
  Area = a
END FUNCTION
