' The parser refuses this with: TYPE P has no fields
TYPE P
END TYPE   ' expect error: TYPE P has no fields
