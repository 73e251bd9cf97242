' A module's name reaches only its PUBLIC names.
USE "lib/shapes.bas"
CALL Shapes.Secret   ' expect error: SECRET is not PUBLIC in module SHAPES
