' The parser refuses this with: TYPE P cannot contain itself
TYPE P
link AS P   ' expect error: TYPE P cannot contain itself
END TYPE
