' The parser refuses this with: TYPE cannot be inside a SUB or FUNCTION
SUB s
TYPE P   ' expect error: TYPE cannot be inside a SUB or FUNCTION
x
END TYPE
END SUB
