' Two modules used with ALL may not both make the same name PUBLIC.
USE "lib/shapes.bas" ALL
USE "lib/counter.bas" ALL   ' expect error: COUNT is PUBLIC in both SHAPES and COUNTER - use the module names (COUNTER.COUNT)
