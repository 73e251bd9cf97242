' The parser refuses this with: CONST goes outside SUB and FUNCTION
SUB s
CONST k = 1   ' expect error: CONST goes outside SUB and FUNCTION - at the top of the program or module
END SUB
