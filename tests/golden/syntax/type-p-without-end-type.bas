' The parser refuses this with: TYPE P without END TYPE
TYPE P   ' expect error: TYPE P without END TYPE
x
